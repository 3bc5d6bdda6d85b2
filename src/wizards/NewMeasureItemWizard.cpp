/*
 * Offers the registry's kinds that are still free in the parent record and makes a measure item
 * from the one chosen on the page.
 */
#include "wizards/NewMeasureItemWizard.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"
#include "wizards/ChildItemWizardPage.h"

#include <algorithm>

namespace quillmere {

NewMeasureItemWizard::NewMeasureItemWizard(std::shared_ptr<CompositeRecord> parent)
    : ChildRecordWizard(std::move(parent), AppConstants::CHILD_WIZARD_TITLE,
        AppConstants::KIND_COMPOSITE_MEASURE)
{ }

void NewMeasureItemWizard::addPages()
{
    ChildItemWizardPage::Fields fields;
    fields.choiceLabel = AppConstants::LABEL_KIND;
    // The page asks for no name, which is why buildResult tests only the kind.
    fields.withName = false;
    const auto used = getParent() ? getParent()->getMeasureItems() : nullptr;
    // Compares kinds by id, so two objects for the same kind count as one. With items of kinds 1
    // and 3 and a registry list of 1, 2, 3 and 4, the page offers 2 and 4. Without a parent or a
    // list of items, no kind counts as used.
    const auto isUsed = [&used](const std::shared_ptr<FlaggedLookupF> &kind) {
        return used && std::any_of(used->begin(), used->end(), [&kind](const auto &item) {
            return item && item->getFlaggedLookup() && kind
                && item->getFlaggedLookup()->getId() == kind->getId();
        });
    };
    if (const auto list = AppActivator::getDefault()->getRecordRegistry()->getFlaggedLookupFList()) {
        for (const auto &kind : *list)
            if (!isUsed(kind))
                fields.choices.push_back(kind);
    }
    m_page = new ChildItemWizardPage(
        AppConstants::KIND_COMPOSITE_MEASURE, AppConstants::DESCRIPTION_COMPOSITE_MEASURE, std::move(fields));
    addPage(m_page);
}

std::shared_ptr<CompositeMeasureItem> NewMeasureItemWizard::buildResult()
{
    const auto kind = std::dynamic_pointer_cast<FlaggedLookupF>(m_page->getChoice());
    if (!kind)
        return nullptr;
    auto item = std::make_shared<CompositeMeasureItem>();
    item->setFlaggedLookup(kind);
    item->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    // A typed note becomes a new lookup item; no existing one is searched for. Without a note the
    // item's lookup item is not set here.
    if (const auto note = m_page->getNoteText()) {
        auto lookupItem = std::make_shared<LookupItem>();
        lookupItem->setName(note);
        item->setLookupItem(lookupItem);
    }
    return item;
}

} // namespace quillmere
