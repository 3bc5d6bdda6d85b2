/*
 * Collects one dated value for an entry: addPages creates the page with the parent entry, and
 * buildResult reads that page into a fresh record.
 */
#include "wizards/ValueWizard.h"

#include "model/DatedMeasureRecord.h"
#include "model/EntryRecord.h"
#include "wizards/QuantitySelectionWizardPage.h"

namespace quillmere {

ValueWizard::ValueWizard(std::shared_ptr<EntryRecord> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_VALUE_ITEM)
{ }

void ValueWizard::addPages()
{
    m_page = new QuantitySelectionWizardPage(getParent());
    addPage(m_page);
}

std::shared_ptr<DatedMeasureRecord> ValueWizard::buildResult()
{
    // Reads m_page directly, so addPages must have run first. Without a parent the first number
    // stays empty.
    auto record = std::make_shared<DatedMeasureRecord>();
    record->setFirstNumber(getParent() ? getParent()->getId() : std::nullopt);
    record->setValue(m_page->getQuantity());
    record->setSmallNumber(m_page->getLetter());
    record->setDate(m_page->getDate());
    return record;
}

} // namespace quillmere
