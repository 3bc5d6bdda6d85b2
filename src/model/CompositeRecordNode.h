#pragma once

#include "model/CompositeRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a CompositeRecord, labelled with its name.
class CompositeRecordNode final : public RecordNode<CompositeRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
