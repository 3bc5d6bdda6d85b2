#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

namespace quillmere {

// Orders the rows of an entry's measure table by their item's sequence number,
// ascending. A row without a sequence number, or an element that is no measure
// row, comes first.
class RowNumberSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
