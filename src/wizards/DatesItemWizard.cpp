/*
 * Creates an entry's dated item from a single page with two dates. addPages must run before
 * buildResult, which reads m_page without a null check.
 */
#include "wizards/DatesItemWizard.h"

#include "model/EntryLookupSetItem.h"
#include "wizards/ItemDatesWizardPage.h"

namespace quillmere {

DatesItemWizard::DatesItemWizard(std::shared_ptr<EntryRecord> entry)
    : ChildRecordWizard(std::move(entry), AppConstants::NEW_RECORD_TITLE,
          AppConstants::KIND_DATES_ITEM)
{ }

void DatesItemWizard::addPages()
{
    m_page = new ItemDatesWizardPage(AppConstants::KIND_DATES_ITEM,
        AppConstants::DESCRIPTION_DATES_ITEM,
        { AppConstants::LABEL_FIRST_DATE, AppConstants::LABEL_SECOND_DATE },
        getParent() ? getParent()->getFirstDate() : std::nullopt);
    addPage(m_page);
}

std::shared_ptr<EntryLookupSetItem> DatesItemWizard::buildResult()
{
    auto item = std::make_shared<EntryLookupSetItem>();
    // Index 0 and 1 follow the order of the two labels given in addPages.
    item->setFirstDate(m_page->getDate(0));
    item->setSecondDate(m_page->getDate(1));
    return item;
}

} // namespace quillmere
