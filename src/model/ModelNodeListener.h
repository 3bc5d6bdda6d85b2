#pragma once

#include "platform/base/Object.h"

namespace quillmere {

class ModelNode;

// Told by the root of a node tree that the children of some node in the tree
// changed. Registered on any node, a listener is held by the root.
class ModelNodeListener
{
public:
    virtual ~ModelNodeListener() = default;

    // `node` is the root that reports; `detail` is absent for child changes.
    virtual void nodeChanged(ModelNode &node, const platform::ObjectPtr &detail) = 0;
};

} // namespace quillmere
