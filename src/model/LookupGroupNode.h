#pragma once

#include "model/LookupGroup.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a LookupGroup, labelled with its name.
class LookupGroupNode final : public RecordNode<LookupGroup>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
