#pragma once

#include "model/NamedLookupRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a NamedLookupRecord, labelled with its name.
class NamedLookupRecordNode final : public RecordNode<NamedLookupRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
