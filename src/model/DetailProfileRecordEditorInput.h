#pragma once

#include "model/DetailProfileRecord.h"
#include "model/RecordEditorInput.h"

namespace quillmere {

// What the editor of a DetailProfileRecord is opened on.
class DetailProfileRecordEditorInput final : public RecordEditorInput<DetailProfileRecord>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
