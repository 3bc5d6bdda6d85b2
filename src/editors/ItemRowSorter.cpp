#include "editors/ItemRowSorter.h"

#include "model/PositionedLinkRecord.h"
#include "pages/ItemRow.h"

#include <cstdint>
#include <limits>

namespace quillmere {

namespace {

int64_t positionOf(const platform::ObjectPtr &element)
{
    const auto *row = dynamic_cast<const ItemRow *>(element.get());
    if (!row || !row->getItem() || !row->getItem()->getPosition())
        return std::numeric_limits<int64_t>::min();
    return *row->getItem()->getPosition();
}

} // namespace

int ItemRowSorter::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const int64_t first = positionOf(e1);
    const int64_t second = positionOf(e2);
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace quillmere
