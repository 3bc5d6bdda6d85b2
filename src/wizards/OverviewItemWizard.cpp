/*
 * Asks for the two dates of an overview item on one page and builds the item from them under the
 * name given to the constructor.
 */
#include "wizards/OverviewItemWizard.h"

#include "model/PositionedLinkRecord.h"
#include "wizards/ItemDatesWizardPage.h"

namespace quillmere {

OverviewItemWizard::OverviewItemWizard(std::shared_ptr<EntryRecord> entry, QString name)
    : ChildRecordWizard(std::move(entry), AppConstants::NEW_RECORD_TITLE,
          AppConstants::KIND_OVERVIEW_ITEM)
    , m_name(std::move(name))
{ }

void OverviewItemWizard::addPages()
{
    // The order of the labels fixes the indexes that buildResult() reads: 0 is the first date, 1
    // the second. Without a parent entry the page gets no date from it.
    m_page = new ItemDatesWizardPage(AppConstants::KIND_OVERVIEW_ITEM,
        AppConstants::DESCRIPTION_OVERVIEW_ITEM,
        { AppConstants::LABEL_FIRST_DATE, AppConstants::LABEL_SECOND_DATE },
        getParent() ? getParent()->getFirstDate() : std::nullopt, m_name);
    addPage(m_page);
}

// Reads m_page, so addPages() must have run before.
std::shared_ptr<PositionedLinkRecord> OverviewItemWizard::buildResult()
{
    auto item = std::make_shared<PositionedLinkRecord>();
    item->setName(m_name);
    item->setFirstDate(m_page->getDate(0));
    item->setSecondDate(m_page->getDate(1));
    return item;
}

} // namespace quillmere
