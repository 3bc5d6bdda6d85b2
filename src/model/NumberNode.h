#pragma once

#include "model/ModelNode.h"

#include <cstdint>
#include <optional>

namespace quillmere {

// A tree node that stands for a number, shown as its decimal text.
class NumberNode : public ModelNode
{
public:
    NumberNode(const std::shared_ptr<ModelNode> &parent, std::optional<int32_t> number);

    std::optional<int32_t> getNumber() const { return m_number; }
    // NullValueError when the node holds no number.
    QString getLabel() const override;

private:
    std::optional<int32_t> m_number;
};

} // namespace quillmere
