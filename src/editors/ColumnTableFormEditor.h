#pragma once

#include "editors/ColumnEditorRecordContext.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of a text profile record. The tab shows the record's name.
// Its page comes with the pages of its record class; the editor is registered
// with the workbench once it has one.
class ColumnTableFormEditor final : public RecordFormEditor<ColumnEditorRecordContext>
{
    Q_OBJECT

public:
    ColumnTableFormEditor();

protected:
    void addPages() override { }
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
