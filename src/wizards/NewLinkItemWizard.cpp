/*
 * Carries a link item from page to result: addPages creates the page with the registry's links as
 * choices, and buildResult, which needs that page, turns the chosen link and the typed texts into
 * a new item.
 */
#include "wizards/NewLinkItemWizard.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/FlaggedLookupA.h"
#include "model/LookupItem.h"
#include "wizards/ChildItemWizardPage.h"

namespace quillmere {

NewLinkItemWizard::NewLinkItemWizard(std::shared_ptr<CompositeRecord> parent)
    : ChildRecordWizard(std::move(parent), AppConstants::CHILD_WIZARD_TITLE,
        AppConstants::KIND_COMPOSITE_LINK)
{ }

void NewLinkItemWizard::addPages()
{
    ChildItemWizardPage::Fields fields;
    fields.choiceLabel = AppConstants::LABEL_LINK;
    // Without a list the choices stay empty, so no link can be chosen and buildResult gives
    // nothing.
    if (const auto list = AppActivator::getDefault()->getRecordRegistry()->getFlaggedLookupAList())
        fields.choices.assign(list->begin(), list->end());
    m_page = new ChildItemWizardPage(
        AppConstants::KIND_COMPOSITE_LINK, AppConstants::DESCRIPTION_COMPOSITE_LINK, std::move(fields));
    addPage(m_page);
}

std::shared_ptr<CompositeLinkItem> NewLinkItemWizard::buildResult()
{
    // The choice comes back as a more general type. The cast gives null for no choice as well as
    // for a record of another type, so one test covers both.
    const auto link = std::dynamic_pointer_cast<FlaggedLookupA>(m_page->getChoice());
    if (!link || m_page->getNameText().isEmpty())
        return nullptr;
    auto item = std::make_shared<CompositeLinkItem>();
    item->setFlaggedLookup(link);
    // Without a parent record the item gets no parent id.
    item->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    item->setName(m_page->getNameText());
    if (const auto note = m_page->getNoteText()) {
        auto lookupItem = std::make_shared<LookupItem>();
        lookupItem->setName(note);
        item->setLookupItem(lookupItem);
    }
    return item;
}

} // namespace quillmere
