#pragma once

#include "platform/ui/viewers/ElementList.h"

namespace quillmere::platform {

class StructuredViewer;

// Turns a viewer's input into the elements it shows at the top level.
class IStructuredContentProvider
{
public:
    virtual ~IStructuredContentProvider() = default;

    virtual ElementList getElements(const ObjectPtr &input) const = 0;

    // Called by setInput before the viewer asks for the new input's elements.
    virtual void inputChanged(
        StructuredViewer *viewer, const ObjectPtr &oldInput, const ObjectPtr &newInput)
    {
        (void)viewer;
        (void)oldInput;
        (void)newInput;
    }
};

} // namespace quillmere::platform
