#pragma once

#include "model/EntryRecord.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/ItemDatesWizardPage.h"

#include <QPointer>

namespace quillmere {

class PositionedLinkRecord;

// Makes a new link record of an entry under the given name, with two dates from the entry's first date on.
class OverviewItemWizard final : public ChildRecordWizard<EntryRecord, PositionedLinkRecord>
{
public:
    OverviewItemWizard(std::shared_ptr<EntryRecord> entry, QString name);

    void addPages() override;
    ItemDatesWizardPage *getPage() const { return m_page; }

protected:
    std::shared_ptr<PositionedLinkRecord> buildResult() override;

private:
    QPointer<ItemDatesWizardPage> m_page;
    QString m_name;
};

} // namespace quillmere
