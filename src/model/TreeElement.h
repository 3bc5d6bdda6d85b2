#pragma once

#include "platform/base/Adaptable.h"

#include <memory>
#include <vector>

namespace quillmere {

class ModelNode;

// An element of a tree that a view shows: it knows its children and its parent.
class TreeElement : public platform::PlatformObject
{
public:
    virtual std::vector<std::shared_ptr<ModelNode>> getChildren() const = 0;
    virtual int getChildCount() const = 0;
    virtual std::shared_ptr<ModelNode> getParent() const = 0;
};

} // namespace quillmere
