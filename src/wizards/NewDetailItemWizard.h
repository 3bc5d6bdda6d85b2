#pragma once

#include "model/CompositeRecord.h"
#include "model/NamedGroupRecord.h"
#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class ChildItemWizardPage;

// Makes a new group of a composite record: the name typed, the record's id as
// parent and, when one was typed, a note.
class NewDetailItemWizard : public ChildRecordWizard<CompositeRecord, NamedGroupRecord>
{
public:
    explicit NewDetailItemWizard(std::shared_ptr<CompositeRecord> parent);

    void addPages() override;
    ChildItemWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<NamedGroupRecord> buildResult() override;

private:
    ChildItemWizardPage *m_page = nullptr;
};

} // namespace quillmere
