#pragma once

#include "model/PositionedImageItemC.h"
#include "model/RecordNode.h"

namespace quillmere {

// A picture entry under an item's first group, labelled with its picture's name.
class FirstGroupChildNode final : public RecordNode<PositionedImageItemC>
{
public:
    using RecordNode::RecordNode;

    QString getLabel() const override;
};

} // namespace quillmere
