#pragma once

#include "platform/ui/viewers/IWorkbenchAdapter.h"

namespace quillmere {

class ModelNode;

// How the record trees show a node: its own label, its children and parent,
// and for a category node the image of its category. Viewers ask while Qt
// paints, so an element that is not a node, or a node that cannot give its
// label, gets an empty answer and a warning, never an exception. Stateless;
// one instance serves every node.
class NodeWorkbenchAdapter : public platform::IWorkbenchAdapter
{
public:
    platform::ElementList getChildren(const platform::ObjectPtr &element) const override;
    QIcon getImage(const platform::ObjectPtr &element) const override;
    QString getLabel(const platform::ObjectPtr &element) const override;
    platform::ObjectPtr getParent(const platform::ObjectPtr &element) const override;

    // The node's own label; empty, with a warning, when it cannot give one.
    static QString labelOf(const ModelNode &node);

protected:
    // The element as a node; null (with a warning for a non-node) otherwise.
    static const ModelNode *nodeOf(const platform::ObjectPtr &element);
    // The node's image; none but for category nodes here.
    virtual QIcon imageOf(const ModelNode &node) const;
    virtual QString labelFor(const ModelNode &node) const { return labelOf(node); }
};

} // namespace quillmere
