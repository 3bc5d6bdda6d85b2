#pragma once

#include "model/EntryRecord.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/ItemDatesWizardPage.h"

#include <QPointer>

namespace quillmere {

class EntryLabelledDateItem;

// Makes a new labelled date of an entry, from the entry's first date on.
class DetailsItemWizard final : public ChildRecordWizard<EntryRecord, EntryLabelledDateItem>
{
public:
    explicit DetailsItemWizard(std::shared_ptr<EntryRecord> entry);

    void addPages() override;
    ItemDatesWizardPage *getPage() const { return m_page; }

protected:
    std::shared_ptr<EntryLabelledDateItem> buildResult() override;

private:
    QPointer<ItemDatesWizardPage> m_page;
};

} // namespace quillmere
