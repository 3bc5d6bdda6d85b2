#pragma once

#include "model/CompositeMeasureItem.h"
#include "model/CompositeRecord.h"
#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class ChildItemWizardPage;

// Makes a new measure item of a composite record: a kind the record's measure
// items do not use yet (a measure item is told apart by its kind), the
// record's id as parent and, when one was typed, a note. Its values are
// entered on the page that lists the items.
class NewMeasureItemWizard : public ChildRecordWizard<CompositeRecord, CompositeMeasureItem>
{
public:
    explicit NewMeasureItemWizard(std::shared_ptr<CompositeRecord> parent);

    void addPages() override;
    ChildItemWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<CompositeMeasureItem> buildResult() override;

private:
    ChildItemWizardPage *m_page = nullptr;
};

} // namespace quillmere
