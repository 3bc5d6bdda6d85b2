#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

namespace quillmere {

// Orders the rows of a child list by their position, ascending. A row without
// a position, or one that is not a positioned record, comes first.
class ItemPositionSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
