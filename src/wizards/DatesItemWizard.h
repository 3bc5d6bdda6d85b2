#pragma once

#include "model/EntryRecord.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/ItemDatesWizardPage.h"

#include <QPointer>

namespace quillmere {

class EntryLookupSetItem;

// Makes a new dated item of an entry: its two dates, from the entry's first date on.
class DatesItemWizard final : public ChildRecordWizard<EntryRecord, EntryLookupSetItem>
{
public:
    explicit DatesItemWizard(std::shared_ptr<EntryRecord> entry);

    void addPages() override;
    ItemDatesWizardPage *getPage() const { return m_page; }

protected:
    std::shared_ptr<EntryLookupSetItem> buildResult() override;

private:
    QPointer<ItemDatesWizardPage> m_page;
};

} // namespace quillmere
