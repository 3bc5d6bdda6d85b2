/*
 * Ties a section, given or made by the toolkit, to its form, so that a click on the twistie leads
 * to a reflow.
 */
#include "platform/ui/forms/SectionPart.h"

#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/forms/Section.h"

namespace quillmere::platform {

SectionPart::SectionPart(Section *section)
    : m_section(section)
{ }

SectionPart::SectionPart(QWidget *parent, FormToolkit &toolkit, int style)
    : m_section(toolkit.createSection(parent, style))
{ }

void SectionPart::initialize(ManagedForm *form)
{
    AbstractFormPart::initialize(form);
    if (m_section) {
        // With the section as context, the connection ends when the section is destroyed; the
        // captured form must live until then.
        QObject::connect(m_section, &Section::expansionStateChanged, m_section,
            [form](bool) { form->reflow(false); });
    }
}

} // namespace quillmere::platform
