/*
 * Keeps a tree of nodes and tells listeners when children change. Adding or removing a child
 * updates the node's own list first and then calls fireChanged, which climbs parent by parent to
 * the root and notifies from there. Listener registration takes the same path up, so both meet at
 * the root's list. Children are held by shared pointers and parents by weak ones, which avoids
 * ownership cycles.
 */
#include "model/ModelNode.h"

#include <algorithm>

namespace quillmere {

ModelNode::ModelNode(const std::shared_ptr<ModelNode> &parent, QVariant value)
    : m_parent(parent)
    , m_value(std::move(value))
{ }

std::vector<std::shared_ptr<ModelNode>> ModelNode::getChildren() const
{
    // Returns a separate vector, so a caller can add or remove children while looping over the
    // result.
    return m_children ? *m_children : std::vector<std::shared_ptr<ModelNode>>();
}

int ModelNode::getChildCount() const
{
    return m_children ? static_cast<int>(m_children->size()) : 0;
}

std::shared_ptr<ModelNode> ModelNode::getParent() const
{
    // Null for a root and also once the parent has been destroyed; such a node then acts as its
    // own root for listeners.
    return m_parent.lock();
}

void ModelNode::addChild(const std::shared_ptr<ModelNode> &child)
{
    if (!m_children) {
        m_children.emplace();
        m_children->reserve(10);
    }
    m_children->push_back(child);
    // Sent after the list is updated, so listeners already see the new child.
    fireChanged(nullptr);
}

void ModelNode::removeChild(const std::shared_ptr<ModelNode> &child)
{
    if (m_children) {
        const auto found = std::find_if(m_children->begin(), m_children->end(),
            [&child](const std::shared_ptr<ModelNode> &node) { return node == child; });
        // Erases only the first match; a child added twice stays in the list once.
        if (found != m_children->end())
            m_children->erase(found);
        // Keeps the rule that an existing list is not empty.
        if (m_children->empty())
            m_children.reset();
    }
    fireChanged(nullptr);
}

void ModelNode::addListener(ModelNodeListener *listener)
{
    if (const auto parent = getParent()) {
        parent->addListener(listener);
        return;
    }
    if (!m_listeners)
        m_listeners.emplace();
    if (std::find(m_listeners->begin(), m_listeners->end(), listener) == m_listeners->end())
        m_listeners->push_back(listener);
}

void ModelNode::removeListener(ModelNodeListener *listener)
{
    if (const auto parent = getParent()) {
        parent->removeListener(listener);
        return;
    }
    if (!m_listeners)
        return;
    std::erase(*m_listeners, listener);
    if (m_listeners->empty())
        m_listeners.reset();
}

void ModelNode::fireChanged(const platform::ObjectPtr &detail)
{
    // The root passes itself to listeners, so they do not learn from the call which node changed.
    if (const auto parent = getParent()) {
        parent->fireChanged(detail);
        return;
    }
    if (!m_listeners)
        return;
    // A listener may add or remove listeners while it is told.
    const std::vector<ModelNodeListener *> listeners = *m_listeners;
    for (ModelNodeListener *listener : listeners) {
        // Checked again before each call: a listener removed by an earlier one is skipped, and the
        // whole list may have been reset meanwhile. A listener added during the loop is not in the
        // snapshot and first hears the next change.
        if (m_listeners
            && std::find(m_listeners->begin(), m_listeners->end(), listener) != m_listeners->end())
            listener->nodeChanged(*this, detail);
    }
}

} // namespace quillmere
