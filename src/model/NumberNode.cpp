/*
 * Wraps an optional number in a tree node and turns it into the node's label.
 */
#include "model/NumberNode.h"

#include "platform/base/Errors.h"

namespace quillmere {

NumberNode::NumberNode(const std::shared_ptr<ModelNode> &parent, std::optional<int32_t> number)
    : ModelNode(parent)
    , m_number(number)
{ }

QString NumberNode::getLabel() const
{
    // Only an absent number throws; 0 gives the label "0".
    if (!m_number)
        throw platform::NullValueError(QStringLiteral("NumberNode without a number"));
    return QString::number(*m_number);
}

} // namespace quillmere
