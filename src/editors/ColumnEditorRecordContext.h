#pragma once

#include "editors/RecordEditContext.h"
#include "model/TextProfileRecordEditorInput.h"

namespace quillmere {

// The record context of the column table editor: the text profile as stored and
// the edited copy that its page changes.
class ColumnEditorRecordContext final
    : public RecordEditContext<TextProfileRecord, TextProfileRecordEditorInput>
{
public:
    // Reads the input's record afresh; throws when it cannot (see RecordEditContext).
    explicit ColumnEditorRecordContext(platform::FormEditor &editor);

    const std::shared_ptr<RecordRegistry> &getRegistry() const { return registry(); }
    void updateDirtyState() const { updateDirty(); }
    void acceptEdited() { accept(); }
    const RecordPtr &getEditedRecord() const { return getWorking(); }
    const RecordPtr &getStoredRecord() const { return getStored(); }

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
    void clearTransient(TextProfileRecord &record) const override;
};

} // namespace quillmere
