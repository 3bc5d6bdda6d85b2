#pragma once

#include "editors/RecordEditContext.h"
#include "model/TextDetailsRecordEditorInput.h"

namespace quillmere {

// The record context of the text details editor: the record as stored and the
// edited copy that its page changes.
class SecondaryEditorRecordContext final
    : public RecordEditContext<TextDetailsRecord, TextDetailsRecordEditorInput>
{
public:
    // Reads the input's record afresh; throws when it cannot (see RecordEditContext).
    explicit SecondaryEditorRecordContext(platform::FormEditor &editor);

    const std::shared_ptr<RecordRegistry> &getRegistry() const { return registry(); }
    void updateDirtyState() const { updateDirty(); }
    void acceptEdited() { accept(); }
    const RecordPtr &getEditedRecord() const { return getWorking(); }
    const RecordPtr &getStoredRecord() const { return getStored(); }

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
};

} // namespace quillmere
