#pragma once

#include "model/NamedLookupRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// A named lookup record under an item's second group, labelled with its name.
class SecondGroupChildNode final : public RecordNode<NamedLookupRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
