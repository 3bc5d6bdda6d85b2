/*
 * Gives the form its heading and leaves the rest to an EntrySectionPart, which is made with the
 * page but builds its widgets only when the form content is created.
 */
#include "pages/EntrySectionPage.h"

#include "pages/EntrySectionPart.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"

namespace quillmere {

EntrySectionPage::EntrySectionPage(platform::FormEditor *editor, RecordQueryHelper &holder,
    EntityDetailsPageBase::SharedListeners listeners)
    : AppFormPageBase(editor, QString::fromLatin1(PAGE_ID), tr("Measure Items"))
    , m_block(std::make_unique<EntrySectionPart>(holder, listeners))
{ }

// Defined here because the header only forward-declares EntrySectionPart, and unique_ptr needs the
// full type to delete it.
EntrySectionPage::~EntrySectionPage() = default;

void EntrySectionPage::createFormContent(platform::ManagedForm *managedForm)
{
    platform::ScrolledForm *form = managedForm->getForm();
    managedForm->getToolkit().decorateFormHeading(form);
    form->setText(tr("Entry: Measure Items"));
    m_block->createContent(managedForm);
}

} // namespace quillmere
