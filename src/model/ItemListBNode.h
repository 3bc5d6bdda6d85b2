#pragma once

#include "model/ItemListB.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a ItemListB, labelled with its name.
class ItemListBNode final : public RecordNode<ItemListB>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
