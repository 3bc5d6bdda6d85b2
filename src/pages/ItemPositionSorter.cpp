#include "pages/ItemPositionSorter.h"

#include "model/PositionedRecord.h"

#include <cstdint>
#include <limits>

namespace quillmere {

namespace {

int64_t positionOf(const platform::ObjectPtr &element)
{
    const auto *record = dynamic_cast<const PositionedRecord *>(element.get());
    if (!record || !record->getPosition())
        return std::numeric_limits<int64_t>::min();
    return *record->getPosition();
}

} // namespace

int ItemPositionSorter::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const int64_t first = positionOf(e1);
    const int64_t second = positionOf(e2);
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace quillmere
