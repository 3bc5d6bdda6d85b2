#pragma once

#include "platform/ui/viewers/IStructuredContentProvider.h"

namespace quillmere::platform {

// A content provider for trees: the children and parent of an element. A tree
// viewer asks for children only when a node is first expanded or revealed.
class ITreeContentProvider : public IStructuredContentProvider
{
public:
    virtual ElementList getChildren(const ObjectPtr &parentElement) const = 0;
    // The parent element, or nullptr for a top-level element or when unknown.
    virtual ObjectPtr getParent(const ObjectPtr &element) const = 0;
    virtual bool hasChildren(const ObjectPtr &element) const = 0;
};

} // namespace quillmere::platform
