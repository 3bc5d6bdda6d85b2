#pragma once

#include "model/DetailProfileRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// The tree node of a DetailProfileRecord, labelled with its name.
class DetailProfileRecordNode final : public RecordNode<DetailProfileRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
