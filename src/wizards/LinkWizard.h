#pragma once

#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class DatedSelectionWizardPage;
class EntryDatedLinkItem;
class EntryRecord;

// Adds a dated link to an entry: the entry's id as its parent id, the chosen
// record and the page's date. The opener gives it its position.
class LinkWizard : public ChildRecordWizard<EntryRecord, EntryDatedLinkItem>
{
    Q_OBJECT

public:
    explicit LinkWizard(std::shared_ptr<EntryRecord> parent);

    void addPages() override;
    DatedSelectionWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<EntryDatedLinkItem> buildResult() override;

private:
    DatedSelectionWizardPage *m_page = nullptr;
};

} // namespace quillmere
