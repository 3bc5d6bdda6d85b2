#pragma once

#include "model/FlaggedLookupD.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a FlaggedLookupD, labelled with its name.
class FlaggedLookupDNode final : public RecordNode<FlaggedLookupD>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
