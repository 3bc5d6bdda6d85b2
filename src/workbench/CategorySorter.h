#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

namespace quillmere {

// Orders tree nodes by their kind number, then by label, so that the record
// tree's categories stand in their fixed order whatever they are called.
class CategorySorter : public platform::ViewerSorter
{
public:
    int category(const platform::ObjectPtr &element) const override;
};

} // namespace quillmere
