/*
 * Feeds the texts a parent already holds to a name page and makes a new child record from what the
 * user enters there. textsOf collects the taken texts, addPages passes them to the page, and
 * buildResult copies the page's two texts into the record. addPages has to run first, because
 * buildResult reads the page without a null check.
 */
#include "wizards/TextPairWizard.h"

#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/KeyedTextRecord.h"
#include "model/PositionedLinkRecord.h"
#include "wizards/UniqueNameWizardPage.h"

#include <functional>

namespace quillmere {

namespace {

// One text of each listed child, those it has; an absent list has none.
template<typename T, typename Getter>
QStringList textsOf(const RecordList<T> &children, Getter text)
{
    QStringList texts;
    if (!children)
        return texts;
    // Null children and children without the text are passed over, so the result can be shorter
    // than the list: texts "a", none, "b" give "a" and "b".
    for (const auto &child : *children)
        if (child && std::invoke(text, *child))
            texts << *std::invoke(text, *child);
    return texts;
}

} // namespace

TextPairWizard::TextPairWizard(std::shared_ptr<PositionedLinkRecord> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_TEXT_PAIR)
{ }

void TextPairWizard::addPages()
{
    const auto &parent = getParent();
    // Without a parent the list is absent, so no name counts as taken.
    const RecordList<KeyedTextRecord> items
        = parent ? parent->getItems() : RecordList<KeyedTextRecord> {};
    m_page = new UniqueNameWizardPageA(getWindowTitle(), textsOf(items, &KeyedTextRecord::getText));
    addPage(m_page);
}

std::shared_ptr<KeyedTextRecord> TextPairWizard::buildResult()
{
    auto record = std::make_shared<KeyedTextRecord>();
    // A parent without an id, or no parent at all, leaves the number unset.
    record->setNumber(getParent() ? getParent()->getId() : std::nullopt);
    record->setKeyText(m_page->getSecondText());
    record->setText(m_page->getNameText());
    return record;
}

AltTextPairWizard::AltTextPairWizard(std::shared_ptr<ItemListB> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_TEXT_PAIR)
{ }

void AltTextPairWizard::addPages()
{
    const auto &parent = getParent();
    const RecordList<ItemListEntryB> entries
        = parent ? parent->getEntries() : RecordList<ItemListEntryB> {};
    // The entries are told apart by their keys, so a new one needs a key of its own.
    m_page = new UniqueNameWizardPageB(getWindowTitle(), textsOf(entries, &ItemListEntryB::getText),
        textsOf(entries, &ItemListEntryB::getKeyText));
    addPage(m_page);
}

std::shared_ptr<ItemListEntryB> AltTextPairWizard::buildResult()
{
    auto record = std::make_shared<ItemListEntryB>();
    record->setNumber(getParent() ? getParent()->getId() : std::nullopt);
    record->setKeyText(m_page->getSecondText());
    record->setText(m_page->getNameText());
    return record;
}

} // namespace quillmere
