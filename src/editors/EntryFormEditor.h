#pragma once

#include "editors/RecordFormEditor.h"
#include "editors/RecordQueryHelper.h"
#include "platform/base/EventAdmin.h"

#include <QPointer>

namespace quillmere {

class EntryOverviewPage;
class EntryTablesPage;

// The editor of an entry: its dates, tables and child lists on several pages,
// in this order: the tables page, the dated items, the overview of the link
// records, the measure items, the further child lists, the labelled dates and
// the references. The tab shows the entry's related record and its first date,
// and follows a change of the date pattern at once.
class EntryFormEditor final : public RecordFormEditor<RecordQueryHelper>
{
    Q_OBJECT

public:
    EntryFormEditor();

    // The pages once added; null for a page that could not be built.
    EntryTablesPage *getTablesPage() const { return m_tablesPage; }
    EntryOverviewPage *getOverviewPage() const { return m_overviewPage; }

    // The tab's name: "<related record> - <first date>", the date in the
    // alternative pattern when the preferences choose it, else the default one.
    static QString partNameOf(const EntryRecord &record);

    void dispose() override;

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
    void refreshPages() override;

private:
    EntryTablesPage *m_tablesPage = nullptr;
    EntryOverviewPage *m_overviewPage = nullptr;
    platform::EventSubscription m_datePatternSubscription;
};

} // namespace quillmere
