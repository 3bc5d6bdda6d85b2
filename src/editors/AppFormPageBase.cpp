/*
 * Builds the collapsible sections of a form page and keeps the form's layout in step with them.
 * createSection assembles a section in the form's body and hooks a small function object to its
 * expansion signal, which then reflows the form.
 */
#include "editors/AppFormPageBase.h"

#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/ScrolledForm.h"
#include "platform/ui/forms/Section.h"

namespace quillmere {

FormReflowExpansionListener::FormReflowExpansionListener(platform::ScrolledForm *form)
    : m_form(form)
{ }

void FormReflowExpansionListener::operator()(bool) const
{
    // The guarded pointer turns null when the form is destroyed, so an expansion signal that comes
    // late does nothing.
    if (m_form)
        m_form->reflow(false);
}

AppFormPageBase::AppFormPageBase(
    platform::FormEditor *editor, const QString &id, const QString &title)
    : FormPage(editor, id, title)
{ }

platform::Section *AppFormPageBase::createSection(
    platform::ManagedForm *managedForm, const QString &title, const QString &description)
{
    using platform::Section;
    platform::ScrolledForm *form = managedForm->getForm();
    platform::FormToolkit &toolkit = managedForm->getToolkit();
    Section *section = toolkit.createSection(form->getBody(),
        Section::TITLE_BAR | Section::DESCRIPTION | Section::TWISTIE | Section::EXPANDED);
    section->setText(title);
    section->setDescription(description);
    section->setClient(toolkit.createComposite(section));
    // With the section as context object too, the connection ends with the section.
    QObject::connect(
        section, &Section::expansionStateChanged, section, FormReflowExpansionListener(form));
    return section;
}

} // namespace quillmere
