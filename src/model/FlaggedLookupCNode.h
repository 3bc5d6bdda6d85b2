#pragma once

#include "model/FlaggedLookupC.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a FlaggedLookupC, labelled with its name.
class FlaggedLookupCNode final : public RecordNode<FlaggedLookupC>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
