#pragma once

#include "model/RecordNode.h"
#include "model/TextProfileRecord.h"

namespace quillmere {

// The tree node of a TextProfileRecord, labelled with its name.
class TextProfileRecordNode final : public RecordNode<TextProfileRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
