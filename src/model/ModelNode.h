#pragma once

#include "model/ModelNodeListener.h"
#include "model/TreeElement.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

// A node of the trees that the views show. A node holds its children and a weak
// link to its parent (given to its constructor; adding a child does not set it).
// Listeners are kept by the root: a listener registered on any node is handed
// up to the root, and a change of any node's children is reported by the root,
// so one listener hears the whole tree. Used on the UI thread only.
class ModelNode : public TreeElement
{
public:
    explicit ModelNode(const std::shared_ptr<ModelNode> &parent, QVariant value = {});

    std::vector<std::shared_ptr<ModelNode>> getChildren() const override;
    int getChildCount() const override;
    std::shared_ptr<ModelNode> getParent() const override;

    // Moves the node under another parent; the caller keeps the children of
    // both parents in step.
    void setParent(const std::shared_ptr<ModelNode> &parent) { m_parent = parent; }

    // Appends the child (nothing checks for doubles) and reports the change.
    virtual void addChild(const std::shared_ptr<ModelNode> &child);
    // Removes the child (by identity) and reports the change, also when the
    // child was not there.
    virtual void removeChild(const std::shared_ptr<ModelNode> &child);

    // The listener is not owned; it must be removed before it is destroyed.
    // Adding a listener twice keeps it once.
    void addListener(ModelNodeListener *listener);
    void removeListener(ModelNodeListener *listener);
    // Calls every listener of the root, in the order they were added, with the root.
    void fireChanged(const platform::ObjectPtr &detail);

    // The text that the tree shows for the node.
    virtual QString getLabel() const = 0;

    const QVariant &getValue() const { return m_value; }
    void setValue(QVariant value) { m_value = std::move(value); }

private:
    std::weak_ptr<ModelNode> m_parent;
    // Each list exists only while it holds elements.
    std::optional<std::vector<std::shared_ptr<ModelNode>>> m_children;
    std::optional<std::vector<ModelNodeListener *>> m_listeners;
    QVariant m_value;
};

} // namespace quillmere
