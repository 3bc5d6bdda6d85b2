#pragma once

#include "platform/ui/viewers/IStructuredContentProvider.h"

namespace quillmere::platform {

// Shows the elements of a ListInput; any other input shows nothing.
class ArrayContentProvider : public IStructuredContentProvider
{
public:
    ElementList getElements(const ObjectPtr &input) const override;
};

} // namespace quillmere::platform
