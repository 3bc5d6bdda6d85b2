#pragma once

#include "model/LookupGroupMember.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a LookupGroupMember, labelled with its name.
class LookupGroupMemberNode final : public RecordNode<LookupGroupMember>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
