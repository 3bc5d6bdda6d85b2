#pragma once

#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class DatedMeasureRecord;
class EntryRecord;
class QuantitySelectionWizardPage;

// Adds a dated value to an entry: its first number is the entry's id, its
// value the page's quantity, its date the page's date and its small number the
// letter of the chosen kind. The opener gives it its position.
class ValueWizard : public ChildRecordWizard<EntryRecord, DatedMeasureRecord>
{
    Q_OBJECT

public:
    explicit ValueWizard(std::shared_ptr<EntryRecord> parent);

    void addPages() override;
    QuantitySelectionWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<DatedMeasureRecord> buildResult() override;

private:
    QuantitySelectionWizardPage *m_page = nullptr;
};

} // namespace quillmere
