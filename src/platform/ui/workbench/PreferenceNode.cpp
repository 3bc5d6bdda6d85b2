/*
 * Makes preference pages on demand and keeps the nodes that describe them in a tree. Each node
 * owns its children, and lookup and removal compare ids among direct children only, so a deeper
 * node is reached by walking down level by level.
 */
#include "platform/ui/workbench/PreferenceNode.h"

#include "platform/ui/workbench/PreferencePage.h"

namespace quillmere::platform {

PreferenceNode::PreferenceNode(QString id, QString label, PageFactory factory)
    : m_id(std::move(id))
    , m_label(std::move(label))
    , m_factory(std::move(factory))
{ }

PreferenceNode::~PreferenceNode() = default;

std::unique_ptr<PreferencePage> PreferenceNode::createPage() const
{
    return m_factory ? m_factory() : nullptr;
}

PreferenceNode *PreferenceNode::findSubNode(const QString &id) const
{
    for (const auto &child : m_children) {
        if (child->getId() == id)
            return child.get();
    }
    return nullptr;
}

std::unique_ptr<PreferenceNode> PreferenceNode::remove(const QString &id)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if ((*it)->getId() == id) {
            // Ownership moves out first, because erase() destroys whatever the slot still holds.
            std::unique_ptr<PreferenceNode> removed = std::move(*it);
            m_children.erase(it);
            return removed;
        }
    }
    return nullptr;
}

} // namespace quillmere::platform
