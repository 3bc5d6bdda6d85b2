/*
 * Sorts a shuffled list of entries and checks that the one without a position comes first and the
 * rest ascend by number.
 */
#include "pages/ItemPositionSorter.h"
#include "model/ItemListEntryB.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(ItemPositionSorter, ordersByPositionAscendingWithUnpositionedRowsFirst)
{
    const std::optional<int32_t> positions[] = { 10, 2, std::nullopt, 1, 2 };
    platform::ElementList rows;
    for (const auto position : positions) {
        auto row = std::make_shared<ItemListEntryB>();
        row->setPosition(position);
        rows.push_back(row);
    }
    // Kept by pointer, since both entries at position 2 have equal values; it must end at index 3,
    // behind the 2 that preceded it.
    const platform::ObjectPtr secondTwo = rows[4];
    ItemPositionSorter().sort(nullptr, rows);
    QList<std::optional<int32_t>> sorted;
    for (const auto &row : rows)
        sorted << static_cast<const ItemListEntryB &>(*row).getPosition();
    EXPECT_EQ(sorted, (QList<std::optional<int32_t>> { std::nullopt, 1, 2, 2, 10 }));
    EXPECT_EQ(rows[3], secondTwo) << "equal positions keep their order";
}

} // namespace
} // namespace quillmere
