#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/PositionedLinkRecord.h"

#include "RecordHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {
namespace {

// The children that keep a position in their parent's list move up and down in
// it; all but the link records (ordered by name) also sort by it as numbers.
template<typename R>
class PositionedChildTest : public ::testing::Test
{
protected:
    static std::shared_ptr<R> at(std::optional<int32_t> position)
    {
        auto child = std::make_shared<R>();
        child->setPosition(position);
        return child;
    }

    static std::vector<std::optional<int32_t>> positions(
        const std::vector<std::shared_ptr<R>> &children)
    {
        std::vector<std::optional<int32_t>> result;
        for (const auto &child : children)
            result.push_back(child->getPosition());
        return result;
    }
};

using Positions = std::vector<std::optional<int32_t>>;

template<typename R>
class MovableChildTest : public PositionedChildTest<R>
{
};

using SortedByPosition
    = ::testing::Types<EntryLookupSetItem, EntryLabelledDateItem, ItemListEntryA, ItemListEntryB>;
using Movable = ::testing::Types<EntryLookupSetItem, EntryLabelledDateItem, ItemListEntryA,
    ItemListEntryB, PositionedLinkRecord>;
TYPED_TEST_SUITE(PositionedChildTest, SortedByPosition);
TYPED_TEST_SUITE(MovableChildTest, Movable);

TYPED_TEST(PositionedChildTest, SortsByPositionAsNumbers)
{
    const auto sorted = sortedByCompareTo<TypeParam>({ this->at(10), this->at(1), this->at(2) });
    EXPECT_EQ(this->positions(sorted), (Positions { 1, 2, 10 }));
    EXPECT_EQ(this->at(1)->compareTo(*this->at(10)), -1);
    EXPECT_EQ(this->at(10)->compareTo(*this->at(2)), 1);
    EXPECT_EQ(this->at(2)->compareTo(*this->at(2)), 0);
    expectOrderingErrors(*this->at(1), *this->at({}));
}

TYPED_TEST(MovableChildTest, MovesWithinItsList)
{
    auto list = makeRecordList<TypeParam>();
    for (int position : { 1, 2, 3 })
        list->push_back(this->at(position));
    const auto first = (*list)[0];
    const auto second = (*list)[1];
    const auto third = (*list)[2];

    EXPECT_FALSE(PositionedRecord::moveUp(list, *first));
    EXPECT_TRUE(PositionedRecord::moveUp(list, *third));
    EXPECT_EQ(this->positions(*list), (Positions { 1, 3, 2 }));

    EXPECT_FALSE(PositionedRecord::moveDown(list, *second)) << "now the last";
    EXPECT_TRUE(PositionedRecord::moveDown(list, *first));
    EXPECT_EQ(this->positions(*list), (Positions { 2, 3, 1 }));
}

} // namespace
} // namespace quillmere
