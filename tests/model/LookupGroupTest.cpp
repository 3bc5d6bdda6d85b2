#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<LookupGroupMember> member(std::optional<int32_t> id, std::optional<QString> name)
{
    return namedRecord<LookupGroupMember>(id, std::move(name));
}

RecordList<LookupGroupMember> twoMembers()
{
    auto members = makeRecordList<LookupGroupMember>();
    members->push_back(member(1, QStringLiteral("A")));
    members->push_back(member(2, QStringLiteral("B")));
    return members;
}

TEST(LookupGroup, Defaults)
{
    const LookupGroup group;
    EXPECT_EQ(group.getMembers(), nullptr);
    EXPECT_EQ(group.getFirstFlag(), false);
    EXPECT_EQ(group.getSecondFlag(), true);
    const LookupGroupMember fresh;
    EXPECT_EQ(fresh.getFirstFlag(), false);
    EXPECT_EQ(fresh.getSecondFlag(), true);
}

TEST(LookupGroup, FieldRules)
{
    using R = LookupGroup;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 4, 5),
        listField(
            "members", &R::setMembers, &R::getMembers, twoMembers,
            [](LookupGroupMember &m) { m.setNumber(99); }, Compared::Neither),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("Oaks"), QStringLiteral("oaks")),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, false, true),
    });
}

TEST(LookupGroupMember, FieldRules)
{
    using R = LookupGroupMember;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 4, 5),
        valueField("name", &R::setName, &R::getName, QStringLiteral("A"), QStringLiteral("a")),
        valueField("number", &R::setNumber, &R::getNumber, 7, 8),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, false, true),
    });
}

TEST(LookupGroupMember, EqualsById)
{
    EXPECT_TRUE(member(3, QStringLiteral("A"))->equals(member(3, QStringLiteral("B")).get()));
    EXPECT_FALSE(member(3, QStringLiteral("A"))->fieldsEqual(member(3, QStringLiteral("B")).get()));
    EXPECT_TRUE(member({}, QStringLiteral("A"))->equals(member({}, QStringLiteral("B")).get()));
    EXPECT_FALSE(member(3, QStringLiteral("A"))->equals(member(4, QStringLiteral("A")).get()));
}

TEST(LookupGroup, CopyOwnsNewMembersInOrder)
{
    LookupGroup group;
    group.setMembers(twoMembers());
    const auto copy = group.copy();
    ASSERT_EQ(copy->getMembers()->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE((*copy->getMembers())[i], (*group.getMembers())[i]);
        EXPECT_TRUE((*copy->getMembers())[i]->fieldsEqual((*group.getMembers())[i].get()));
    }
    copy->getMembers()->erase(copy->getMembers()->begin());
    EXPECT_EQ(group.getMembers()->size(), 2u);
    EXPECT_EQ(group.getMembers()->front()->getName(), QStringLiteral("A"));
}

TEST(LookupGroup, CopyRefusesAnAbsentMember)
{
    LookupGroup group;
    group.setMembers(twoMembers());
    group.getMembers()->push_back(nullptr);
    EXPECT_THROW((void)group.copy(), platform::NullValueError);
}

TEST(LookupGroupMember, IdTextAndLabel)
{
    EXPECT_EQ(member(42, {})->idText(), QStringLiteral("42"));
    EXPECT_EQ(member(-7, {})->idText(), QStringLiteral("-7"));
    EXPECT_THROW((void)member({}, {})->idText(), platform::NullValueError);
    EXPECT_EQ(member(1, QStringLiteral("Ash"))->label(), QStringLiteral("Ash"));
}

TEST(LookupGroup, OrderByNameWithCase)
{
    EXPECT_LT(namedRecord<LookupGroup>(1, QStringLiteral("B"))
                  ->compareTo(*namedRecord<LookupGroup>(2, QStringLiteral("a"))),
        0);
    EXPECT_LT(member(1, QStringLiteral("ab"))->compareTo(*member(2, QStringLiteral("abc"))), 0);
    expectOrderingErrors(*namedRecord<LookupGroup>(1, QStringLiteral("a")),
        *namedRecord<LookupGroup>(1, std::nullopt));
    expectOrderingErrors(*member(1, QStringLiteral("a")), *member(1, std::nullopt));
}

} // namespace
} // namespace quillmere
