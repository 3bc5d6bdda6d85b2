#pragma once

#include "model/CategoryNode.h"

#include <memory>

namespace quillmere {

// The one node of a record view under which the records go that cannot be
// filed where they belong (a parent, date or group the registry lacks), so
// that they are still shown. It exists under the root while it has records.
class UnplacedRecords
{
public:
    // A kind number that sorts the node after the view's own categories.
    static constexpr int KIND_NUMBER = 99;

    explicit UnplacedRecords(std::shared_ptr<ModelNode> root = nullptr);

    // The node, made under the root and added to it when missing; `created`
    // tells whether it was made now.
    std::shared_ptr<ModelNode> take(bool *created = nullptr);
    // Takes the record node out; drops the node itself when that emptied it
    // and returns true then.
    bool release(const std::shared_ptr<ModelNode> &recordNode);
    bool holds(const std::shared_ptr<ModelNode> &node) const { return node && node == m_node; }
    const std::shared_ptr<CategoryNode> &node() const { return m_node; }

private:
    std::shared_ptr<ModelNode> m_root;
    std::shared_ptr<CategoryNode> m_node;
};

} // namespace quillmere
