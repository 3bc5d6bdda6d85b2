/*
 * Sets the form's heading and leaves the rest of the content to a details block, which gets the
 * page, the model and the three shared listeners. The constructor only stores these.
 */
#include "pages/DelegatingDetailsPage.h"

#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "pages/DetailsSectionPart.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"

namespace quillmere {

DelegatingDetailsPage::DelegatingDetailsPage(platform::FormEditor *editor, EditorRecordModel *model,
    TextStateKeyListener *keyListener, TextStateMouseListener *mouseListener,
    TextStateFocusListener *focusListener)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Groups"))
    , m_model(model)
    , m_keyListener(keyListener)
    , m_mouseListener(mouseListener)
    , m_focusListener(focusListener)
{ }

// Defined here, where DetailsSectionPart is a complete type, as destroying the owned block
// requires.
DelegatingDetailsPage::~DelegatingDetailsPage() = default;

void DelegatingDetailsPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Groups") + tr(": ") + tr("Pictures and Records"));
    m_block = std::make_unique<DetailsSectionPart>(
        this, m_model, m_keyListener, m_mouseListener, m_focusListener);
    m_block->createContent(managedForm);
}

void DelegatingDetailsPage::dispose()
{
    // The block exists only once createFormContent has run, so a page disposed earlier has none.
    // It goes before the base class's own disposal.
    if (m_block)
        m_block->dispose();
    AppFormPageBase::dispose();
}

} // namespace quillmere
