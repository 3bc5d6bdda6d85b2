#pragma once

#include "wizards/ChildRecordWizard.h"

namespace quillmere {

class ItemListB;
class ItemListEntryB;
class KeyedTextRecord;
class PositionedLinkRecord;
class UniqueNameWizardPage;

// Adds a keyed text to a positioned link record: the name becomes its text,
// the second text its key text, both as typed; its number is the parent's id.
// A name the parent's items already use is refused, compared trimmed.
class TextPairWizard : public ChildRecordWizard<PositionedLinkRecord, KeyedTextRecord>
{
    Q_OBJECT

public:
    explicit TextPairWizard(std::shared_ptr<PositionedLinkRecord> parent);

    void addPages() override;
    UniqueNameWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<KeyedTextRecord> buildResult() override;

private:
    UniqueNameWizardPage *m_page = nullptr;
};

// Adds an entry to an item list B with the same page and title, the name
// compared as typed. The opener gives the entry its position.
class AltTextPairWizard : public ChildRecordWizard<ItemListB, ItemListEntryB>
{
    Q_OBJECT

public:
    explicit AltTextPairWizard(std::shared_ptr<ItemListB> parent);

    void addPages() override;
    UniqueNameWizardPage *page() const { return m_page; }

protected:
    std::shared_ptr<ItemListEntryB> buildResult() override;

private:
    UniqueNameWizardPage *m_page = nullptr;
};

} // namespace quillmere
