#include "model/PositionedRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {
namespace {

class Child final : public PositionedRecord
{
public:
    explicit Child(std::optional<int32_t> position)
        : m_position(position)
    { }
    std::optional<int32_t> getPosition() const override { return m_position; }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }

private:
    std::optional<int32_t> m_position;
};

// Three children at positions 1, 2, 3, listed out of order as a stored list may be.
RecordList<Child> threeChildren()
{
    auto list = makeRecordList<Child>();
    list->push_back(std::make_shared<Child>(2));
    list->push_back(std::make_shared<Child>(3));
    list->push_back(std::make_shared<Child>(1));
    return list;
}

std::vector<std::optional<int32_t>> positions(const RecordList<Child> &list)
{
    std::vector<std::optional<int32_t>> result;
    for (const auto &child : *list)
        result.push_back(child->getPosition());
    return result;
}

using Positions = std::vector<std::optional<int32_t>>;

TEST(PositionedRecord, MoveUpSwapsWithTheChildAbove)
{
    auto list = threeChildren();
    EXPECT_TRUE(PositionedRecord::moveUp(list, *(*list)[1]));
    EXPECT_EQ(positions(list), (Positions { 3, 2, 1 }));

    EXPECT_FALSE(PositionedRecord::moveUp(list, *(*list)[2])) << "the first child stays";
    EXPECT_EQ(positions(list), (Positions { 3, 2, 1 }));
}

TEST(PositionedRecord, MoveDownSwapsWithTheChildBelow)
{
    auto list = threeChildren();
    EXPECT_TRUE(PositionedRecord::moveDown(list, *(*list)[2]));
    EXPECT_EQ(positions(list), (Positions { 1, 3, 2 }));

    EXPECT_FALSE(PositionedRecord::moveDown(list, *(*list)[1])) << "the last child stays";
    EXPECT_EQ(positions(list), (Positions { 1, 3, 2 }));
}

TEST(PositionedRecord, ChildWithoutPositionStays)
{
    auto list = threeChildren();
    (*list)[0]->setPosition(std::nullopt);
    EXPECT_FALSE(PositionedRecord::moveUp(list, *(*list)[0]));
    EXPECT_FALSE(PositionedRecord::moveDown(list, *(*list)[0]));
    EXPECT_EQ(positions(list), (Positions { std::nullopt, 3, 1 }));
}

} // namespace
} // namespace quillmere
