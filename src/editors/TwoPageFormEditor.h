#pragma once

#include "editors/EditorRecordContext.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of a notes item list. The tab shows the list's name.
// Its page comes with the pages of its record class; the editor is registered
// with the workbench once it has one.
class TwoPageFormEditor final : public RecordFormEditor<ItemListBContext>
{
    Q_OBJECT

public:
    TwoPageFormEditor();

protected:
    void addPages() override { }
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
