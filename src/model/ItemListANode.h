#pragma once

#include "model/ItemListA.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a ItemListA, labelled with its name.
class ItemListANode final : public RecordNode<ItemListA>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
