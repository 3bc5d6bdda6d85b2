#pragma once

#include "editors/EditorRecordContext.h"
#include "editors/RecordFormEditor.h"

namespace quillmere {

// The editor of a notes item list: its title, note and picture on the notes
// page (RecordNotesPage) and its ordered entries on the entry page
// (ChildListPage). The tab shows the list's name.
class TwoPageFormEditor final : public RecordFormEditor<ItemListBContext>
{
    Q_OBJECT

public:
    TwoPageFormEditor();

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
