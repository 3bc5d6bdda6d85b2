#pragma once

#include "model/NamedGroupRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a NamedGroupRecord, labelled with its name.
class NamedGroupRecordNode final : public RecordNode<NamedGroupRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
