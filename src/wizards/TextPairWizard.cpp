#include "wizards/TextPairWizard.h"

#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/KeyedTextRecord.h"
#include "model/PositionedLinkRecord.h"
#include "wizards/UniqueNameWizardPage.h"

namespace quillmere {

namespace {

// The texts of the listed children; an absent list has none.
template<typename T>
QStringList namesOf(const RecordList<T> &children)
{
    QStringList names;
    if (!children)
        return names;
    for (const auto &child : *children)
        if (child && child->getText())
            names << *child->getText();
    return names;
}

// The keys of the listed entries; an absent list has none.
QStringList keysOf(const RecordList<ItemListEntryB> &entries)
{
    QStringList keys;
    if (!entries)
        return keys;
    for (const auto &entry : *entries)
        if (entry && entry->getKeyText())
            keys << *entry->getKeyText();
    return keys;
}

} // namespace

TextPairWizard::TextPairWizard(std::shared_ptr<PositionedLinkRecord> parent)
    : ChildRecordWizard(
        std::move(parent), AppConstants::CHILD_WIZARD_TITLE, AppConstants::KIND_TEXT_PAIR)
{ }

void TextPairWizard::addPages()
{
    const auto &parent = getParent();
    m_page = new UniqueNameWizardPageA(
        getWindowTitle(), namesOf(parent ? parent->getItems() : RecordList<KeyedTextRecord> {}));
    addPage(m_page);
}

std::shared_ptr<KeyedTextRecord> TextPairWizard::buildResult()
{
    auto record = std::make_shared<KeyedTextRecord>();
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
    m_page = new UniqueNameWizardPageB(getWindowTitle(), namesOf(entries), keysOf(entries));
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
