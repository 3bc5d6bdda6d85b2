#include "model/LookupItem.h"

#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<LookupItem> item(std::optional<int32_t> id, std::optional<QString> name)
{
    auto result = std::make_shared<LookupItem>();
    result->setId(id);
    result->setName(std::move(name));
    return result;
}

TEST(LookupItem, FieldRules)
{
    checkRecordFields<LookupItem>({
        valueField("id", &LookupItem::setId, &LookupItem::getId, 7, 8).absentPairUnequal(),
        valueField("name", &LookupItem::setName, &LookupItem::getName, QStringLiteral("Oak"),
            QStringLiteral("oak")),
    });
}

TEST(LookupItem, EqualityGoesByIdButFieldsNeedOne)
{
    const auto oak = item(3, QStringLiteral("Oak"));
    const auto ash = item(3, QStringLiteral("Ash"));
    EXPECT_TRUE(oak->equals(ash.get()));
    EXPECT_TRUE(oak->sameIdentity(ash.get()));
    EXPECT_FALSE(oak->fieldsEqual(ash.get()));

    const auto first = item({}, QStringLiteral("Oak"));
    const auto second = item({}, QStringLiteral("Oak"));
    EXPECT_TRUE(first->equals(second.get()));
    EXPECT_FALSE(first->sameIdentity(second.get()));
    EXPECT_FALSE(first->fieldsEqual(second.get()));
    EXPECT_FALSE(first->fieldsEqual(first.get()));
    EXPECT_FALSE(first->deepEquals(first.get()));
}

TEST(LookupItem, FromStoredId)
{
    EXPECT_EQ(LookupItem::fromStoredId(std::nullopt), nullptr);
    EXPECT_EQ(LookupItem::fromStoredId(0), nullptr);
    EXPECT_EQ(LookupItem::fromStoredId(-4), nullptr);
    const auto stored = LookupItem::fromStoredId(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getId(), 1);
    EXPECT_FALSE(stored->getName().has_value());
}

} // namespace
} // namespace quillmere
