#pragma once

#include "editors/ColumnEditorRecordContext.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of a text profile record. The tab shows the record's name.
// Its one page is ColumnTableFormPage.
class ColumnTableFormEditor final : public RecordFormEditor<ColumnEditorRecordContext>
{
    Q_OBJECT

public:
    ColumnTableFormEditor();

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
