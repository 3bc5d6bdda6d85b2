#pragma once

#include "model/NamedGroupRecord.h"
#include "model/RecordNode.h"

namespace quillmere {

// An item of the record tree editor's tree: one named group of the edited
// record, labelled with its name.
class ItemNode final : public RecordNode<NamedGroupRecord>
{
public:
    using RecordNode::RecordNode;
};

} // namespace quillmere
