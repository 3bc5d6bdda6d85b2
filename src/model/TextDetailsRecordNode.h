#pragma once

#include "model/RecordNode.h"
#include "model/TextDetailsRecord.h"

namespace quillmere {

// The tree node of a TextDetailsRecord, labelled with its name.
class TextDetailsRecordNode final : public RecordNode<TextDetailsRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
