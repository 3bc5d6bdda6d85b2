#pragma once

#include "model/ModelNode.h"
#include "platform/base/Object.h"

namespace quillmere {

// A tree node around an object of any class that has no node kind of its own,
// labelled with the object's class name so that such an element is still told
// apart in a tree.
class WrappedObjectNode : public ModelNode
{
public:
    WrappedObjectNode(const std::shared_ptr<ModelNode> &parent, platform::ObjectPtr object);

    const platform::ObjectPtr &getObject() const { return m_object; }
    // The qualified class name of the object; empty without one.
    QString getLabel() const override;

private:
    platform::ObjectPtr m_object;
};

} // namespace quillmere
