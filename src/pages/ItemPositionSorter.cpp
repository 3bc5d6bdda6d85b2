/*
 * Turns each row into a 64-bit key and compares the keys, so that rows without a position need no
 * separate case.
 */
#include "pages/ItemPositionSorter.h"

#include "model/PositionedRecord.h"

#include <limits>

namespace quillmere {

ItemPositionSorter::ItemPositionSorter()
    : m_positionOf(&positionOf<PositionedRecord>)
{ }

ItemPositionSorter::ItemPositionSorter(PositionOf positionOf)
    : m_positionOf(std::move(positionOf))
{ }

int64_t ItemPositionSorter::keyOf(const platform::ObjectPtr &element) const
{
    const std::optional<int32_t> position = element ? m_positionOf(element.get()) : std::nullopt;
    // Lies below any 32-bit position, so even the smallest real one sorts after it.
    return position ? *position : std::numeric_limits<int64_t>::min();
}

int ItemPositionSorter::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const int64_t first = keyOf(e1);
    const int64_t second = keyOf(e2);
    // Compared, not subtracted, as a difference with the lowest key could overflow.
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace quillmere
