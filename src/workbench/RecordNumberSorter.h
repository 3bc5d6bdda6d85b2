#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

#include <cstdint>
#include <optional>

namespace quillmere {

// Orders records of one class by their number, ascending. Every record it
// sorts must have a number: one without, or an element that is not a
// numbered record, is logged and compares as equal, so a sort never fails.
class RecordNumberSorter : public platform::ViewerSorter
{
public:
    using ViewerSorter::ViewerSorter;

    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;

    // The number of a numbered record; none for anything else.
    static std::optional<int32_t> numberOf(const platform::ObjectPtr &element);
};

} // namespace quillmere
