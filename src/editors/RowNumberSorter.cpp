#include "editors/RowNumberSorter.h"

#include "model/EntryMeasureItem.h"
#include "pages/MeasureItemRow.h"

#include <cstdint>
#include <limits>

namespace quillmere {

namespace {

int64_t sequenceOf(const platform::ObjectPtr &element)
{
    const auto *row = dynamic_cast<const MeasureItemRow *>(element.get());
    if (!row || !row->getElement() || !row->getElement()->getSequence())
        return std::numeric_limits<int64_t>::min();
    return *row->getElement()->getSequence();
}

} // namespace

int RowNumberSorter::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const int64_t first = sequenceOf(e1);
    const int64_t second = sequenceOf(e2);
    return first < second ? -1 : (first > second ? 1 : 0);
}

} // namespace quillmere
