/*
 * Makes a named group for a composite record from a single page, with an optional note stored as a
 * lookup item. The page created by addPages must exist before buildResult runs.
 */
#include "wizards/NewDetailItemWizard.h"

#include "model/LookupItem.h"
#include "wizards/ChildItemWizardPage.h"

namespace quillmere {

NewDetailItemWizard::NewDetailItemWizard(std::shared_ptr<CompositeRecord> parent)
    : ChildRecordWizard(std::move(parent), AppConstants::CHILD_WIZARD_TITLE,
        AppConstants::KIND_DETAIL_ITEM)
{ }

void NewDetailItemWizard::addPages()
{
    m_page = new ChildItemWizardPage(
        AppConstants::KIND_DETAIL_ITEM, AppConstants::DESCRIPTION_DETAIL_ITEM, {});
    addPage(m_page);
}

std::shared_ptr<NamedGroupRecord> NewDetailItemWizard::buildResult()
{
    // An empty name yields no group at all, so callers of buildResult have to expect null.
    if (m_page->getNameText().isEmpty())
        return nullptr;
    auto group = std::make_shared<NamedGroupRecord>();
    group->setName(m_page->getNameText());
    group->setParentId(getParent() ? getParent()->getId() : std::nullopt);
    // The test is whether a note is present, not whether its text is blank; this method does no
    // trimming of its own.
    if (const auto note = m_page->getNoteText()) {
        auto lookupItem = std::make_shared<LookupItem>();
        lookupItem->setName(note);
        group->setLookupItem(lookupItem);
    }
    return group;
}

} // namespace quillmere
