#pragma once

#include "model/EntryRecord.h"
#include "model/RecordEditorInput.h"

namespace quillmere {

// What the editor of a EntryRecord is opened on.
class EntryRecordEditorInput final : public RecordEditorInput<EntryRecord>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
