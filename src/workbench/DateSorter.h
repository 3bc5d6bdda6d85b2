#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

namespace quillmere {

// Orders entry nodes by their first date, earlier first (an entry without a
// date first); any other pair by category, then label.
class DateSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
