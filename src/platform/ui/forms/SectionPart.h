#pragma once

#include "platform/ui/forms/AbstractFormPart.h"

#include <QPointer>

class QWidget;

namespace quillmere::platform {

class FormToolkit;
class Section;

// A form part that is one Section; expanding or collapsing the section
// reflows its form.
class SectionPart : public AbstractFormPart
{
public:
    explicit SectionPart(Section *section);
    // Makes the section with the toolkit in the parent.
    SectionPart(QWidget *parent, FormToolkit &toolkit, int style);

    Section *getSection() const { return m_section; }
    void initialize(ManagedForm *form) override;

private:
    QPointer<Section> m_section;
};

} // namespace quillmere::platform
