#pragma once

#include "model/RecordEditorInput.h"
#include "model/TextProfileRecord.h"

namespace quillmere {

// What the editor of a TextProfileRecord is opened on.
class TextProfileRecordEditorInput final : public RecordEditorInput<TextProfileRecord>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
