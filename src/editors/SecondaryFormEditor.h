#pragma once

#include "editors/RecordFormEditor.h"
#include "editors/SecondaryEditorRecordContext.h"

namespace quillmere {

// The editor of a text details record: its name and twelve texts on one page
// (SecondaryFormPage). The tab shows the record's name.
class SecondaryFormEditor final : public RecordFormEditor<SecondaryEditorRecordContext>
{
    Q_OBJECT

public:
    SecondaryFormEditor();

protected:
    void addPages() override;
    QString computePartName() const override;
    void saveRecord(ResultRowReader &connection) override;
    void publishSaved() override;
};

} // namespace quillmere
