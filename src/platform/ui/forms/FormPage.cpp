#include "platform/ui/forms/FormPage.h"

#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"

#include <QVBoxLayout>

namespace quillmere::platform {

FormPage::FormPage(FormEditor *editor, const QString &id, const QString &title)
    : m_editor(editor)
    , m_id(id)
    , m_title(title)
{ }

FormPage::~FormPage() = default;

QWidget *FormPage::getPartControl() const
{
    return m_form;
}

void FormPage::createPartControl(QWidget *parent)
{
    if (m_managedForm)
        return;
    m_form = m_editor->getToolkit().createScrolledForm(parent);
    m_managedForm = std::make_unique<ManagedForm>(m_editor->getToolkit(), m_form);
    m_managedForm->setContainer(this);
    createFormContent(m_managedForm.get());
}

void FormPage::setActive(bool active)
{
    m_active = active;
    if (active && m_managedForm)
        m_managedForm->refresh();
}

void FormPage::setFocus()
{
    if (m_managedForm)
        m_managedForm->setFocus();
}

bool FormPage::isDirty() const
{
    return m_managedForm && m_managedForm->isDirty();
}

void FormPage::dispose()
{
    if (m_managedForm)
        m_managedForm->dispose();
}

} // namespace quillmere::platform
