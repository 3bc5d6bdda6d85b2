#pragma once

#include "platform/base/Object.h"

namespace quillmere::platform {

class StructuredViewer;

// Decides which of the content provider's elements a viewer shows.
class ViewerFilter
{
public:
    virtual ~ViewerFilter() = default;

    // parentElement is the viewer's input for top-level elements.
    virtual bool select(const StructuredViewer *viewer, const ObjectPtr &parentElement,
        const ObjectPtr &element) const = 0;
};

} // namespace quillmere::platform
