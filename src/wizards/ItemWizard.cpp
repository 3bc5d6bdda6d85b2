/*
 * Runs a one-page wizard that turns the chosen candidate, quantity and code into a new link
 * record. The page is made in addPages, so page() is null before that and buildResult must run
 * after it.
 */
#include "wizards/ItemWizard.h"

#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "model/RecordLink.h"
#include "wizards/FilteredSelectionWizardPage.h"

namespace quillmere {

ItemWizard::ItemWizard(std::shared_ptr<DetailProfileRecord> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_PROFILE_ITEM)
{ }

void ItemWizard::addPages()
{
    m_page = new FilteredSelectionWizardPage(getParent());
    addPage(m_page);
}

std::shared_ptr<RecordLink> ItemWizard::buildResult()
{
    // Each call makes a new link from the page's current choices; the parent is not touched here.
    auto record = std::make_shared<RecordLink>();
    record->setLinkedRecord(m_page->getSelectedCandidate());
    record->setValue(m_page->getQuantity());
    record->setCodedLookup(m_page->getSelectedCode());
    return record;
}

} // namespace quillmere
