#pragma once

#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class DetailProfileRecord;
class FilteredSelectionWizardPage;
class RecordLink;

// Adds an item to a detail profile: a link to the chosen profile with the
// page's quantity and code. The opener files it into the parent's items.
class ItemWizard : public ChildRecordWizard<DetailProfileRecord, RecordLink>
{
    Q_OBJECT

public:
    explicit ItemWizard(std::shared_ptr<DetailProfileRecord> parent);

    void addPages() override;
    FilteredSelectionWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<RecordLink> buildResult() override;

private:
    FilteredSelectionWizardPage *m_page = nullptr;
};

} // namespace quillmere
