#pragma once

#include "model/ItemListA.h"
#include "model/RecordEditorInput.h"

namespace quillmere {

// What the editor of a ItemListA is opened on.
class ItemListAEditorInput final : public RecordEditorInput<ItemListA>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
