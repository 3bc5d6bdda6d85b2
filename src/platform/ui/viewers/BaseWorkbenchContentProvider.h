#pragma once

#include "platform/ui/viewers/ITreeContentProvider.h"

namespace quillmere::platform {

// A tree of elements told by their workbench adapters: the top level is the
// input's children, an element's children and parent are its adapter's. An
// element without an adapter has no children.
class BaseWorkbenchContentProvider : public ITreeContentProvider
{
public:
    ElementList getElements(const ObjectPtr &input) const override;
    ElementList getChildren(const ObjectPtr &parentElement) const override;
    ObjectPtr getParent(const ObjectPtr &element) const override;
    bool hasChildren(const ObjectPtr &element) const override;
};

} // namespace quillmere::platform
