#pragma once

#include "model/RecordEditorInput.h"
#include "model/TextDetailsRecord.h"

namespace quillmere {

// What the editor of a TextDetailsRecord is opened on.
class TextDetailsRecordEditorInput final : public RecordEditorInput<TextDetailsRecord>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
