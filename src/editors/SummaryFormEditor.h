#pragma once

#include "editors/EditorRecordContext.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of an illustrated item list. The tab shows the list's name.
// Its one page is EntrySummaryPage.
class SummaryFormEditor final : public RecordFormEditor<ItemListAContext>
{
    Q_OBJECT

public:
    SummaryFormEditor();

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
