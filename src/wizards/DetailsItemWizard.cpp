/*
 * Creates an entry's labelled date from a page with a single date field. addPages must run before
 * buildResult, which reads m_page without a null check.
 */
#include "wizards/DetailsItemWizard.h"

#include "model/EntryLabelledDateItem.h"
#include "wizards/ItemDatesWizardPage.h"

namespace quillmere {

DetailsItemWizard::DetailsItemWizard(std::shared_ptr<EntryRecord> entry)
    : ChildRecordWizard(std::move(entry), AppConstants::NEW_RECORD_TITLE,
          AppConstants::KIND_DETAILS_ITEM)
{ }

void DetailsItemWizard::addPages()
{
    m_page = new ItemDatesWizardPage(AppConstants::KIND_DETAILS_ITEM,
        AppConstants::DESCRIPTION_DETAILS_ITEM, { AppConstants::LABEL_FIRST_DATE },
        getParent() ? getParent()->getFirstDate() : std::nullopt);
    addPage(m_page);
}

std::shared_ptr<EntryLabelledDateItem> DetailsItemWizard::buildResult()
{
    auto item = std::make_shared<EntryLabelledDateItem>();
    // Index 0 is the only one, as addPages passes one label.
    item->setDate(m_page->getDate(0));
    return item;
}

} // namespace quillmere
