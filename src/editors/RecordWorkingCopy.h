#pragma once

#include "editors/RecordEditContext.h"
#include "model/DetailProfileRecordEditorInput.h"

namespace quillmere {

// The record context of the three-page editor: the detail profile as last read
// or saved (the saved state) and the working record that its pages change.
class RecordWorkingCopy final
    : public RecordEditContext<DetailProfileRecord, DetailProfileRecordEditorInput>
{
public:
    // Reads the input's record afresh; throws when it cannot (see RecordEditContext).
    explicit RecordWorkingCopy(platform::FormEditor &editor);

    const RecordPtr &getSavedState() const { return getStored(); }
    const std::shared_ptr<RecordRegistry> &getPublisher() const { return registry(); }
    const RecordPtr &getWorkingRecord() const { return getWorking(); }
    void acceptCopy() { accept(); }

protected:
    RecordPtr read(ResultRowReader &connection, int32_t id) const override;
    void clearTransient(DetailProfileRecord &record) const override;
};

} // namespace quillmere
