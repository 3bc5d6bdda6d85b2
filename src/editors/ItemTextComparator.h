#pragma once

#include "platform/ui/viewers/ViewerComparator.h"

namespace quillmere {

// Orders sub-items by their key text in plain character order, so that
// upper-case letters come before lower-case ones; an absent key text, or an
// element that is no sub-item, comes first.
class ItemTextComparator : public platform::ViewerComparator
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
