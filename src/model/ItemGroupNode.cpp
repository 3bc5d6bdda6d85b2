/*
 * Passes parent and index to the base node and keeps index, label and key.
 */
#include "model/ItemGroupNode.h"

namespace quillmere {

ItemGroupNode::ItemGroupNode(
    const std::shared_ptr<ModelNode> &parent, int index, QString label, QString key)
    : ModelNode(parent, index)
    , m_index(index)
    , m_label(std::move(label))
    , m_key(std::move(key))
{ }

} // namespace quillmere
