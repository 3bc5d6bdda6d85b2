#pragma once

#include "model/CompositeRecord.h"
#include "model/RecordEditorInput.h"

namespace quillmere {

// What the editor of a CompositeRecord is opened on.
class CompositeRecordEditorInput final : public RecordEditorInput<CompositeRecord>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
