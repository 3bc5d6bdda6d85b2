#pragma once

#include "platform/ui/viewers/ViewerComparator.h"

namespace quillmere::platform {

// The older name of a viewer comparator, kept for the sorters that extend it.
class ViewerSorter : public ViewerComparator
{
public:
    using ViewerComparator::ViewerComparator;
};

} // namespace quillmere::platform
