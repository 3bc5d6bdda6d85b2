/*
 * Runs a one-page wizard that makes a dated link from an entry to the record chosen on the page.
 * addPages creates the page that buildResult reads, so it has to come first.
 */
#include "wizards/LinkWizard.h"

#include "model/EntryDatedLinkItem.h"
#include "model/EntryRecord.h"
#include "wizards/DatedSelectionWizardPage.h"

namespace quillmere {

LinkWizard::LinkWizard(std::shared_ptr<EntryRecord> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_LINK_ITEM)
{ }

void LinkWizard::addPages()
{
    m_page = new DatedSelectionWizardPage(getParent());
    addPage(m_page);
}

std::shared_ptr<EntryDatedLinkItem> LinkWizard::buildResult()
{
    auto record = std::make_shared<EntryDatedLinkItem>();
    record->setLinkedRecord(m_page->getSelectedRecord());
    // Without a parent, or with a parent that has no id, the link is left without a parent id.
    record->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    record->setDate(m_page->getDate());
    return record;
}

} // namespace quillmere
