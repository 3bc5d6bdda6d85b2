#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

namespace quillmere {

// Orders the overview's item rows by their item's position, ascending; a row
// without a position, or an element that is no item row, comes first.
class ItemRowSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
