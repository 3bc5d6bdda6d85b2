#pragma once

#include "model/ItemListB.h"
#include "model/RecordEditorInput.h"

namespace quillmere {

// What the editor of a ItemListB is opened on.
class ItemListBEditorInput final : public RecordEditorInput<ItemListB>
{
public:
    using RecordEditorInput::RecordEditorInput;
};

} // namespace quillmere
