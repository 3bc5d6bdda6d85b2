#include "model/CodedFlaggedLookup.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupB.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/FlaggedLookupF.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"

#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

template<typename R>
std::shared_ptr<R> named(std::optional<QString> name, std::optional<int32_t> id = {})
{
    auto record = std::make_shared<R>();
    record->setId(id);
    record->setName(std::move(name));
    return record;
}

template<typename R>
std::vector<std::optional<QString>> names(const std::vector<std::shared_ptr<R>> &records)
{
    std::vector<std::optional<QString>> result;
    for (const auto &record : records)
        result.push_back(record->getName());
    return result;
}

using Names = std::vector<std::optional<QString>>;

template<typename R>
class SimpleLookupTest : public ::testing::Test
{
};

using SimpleLookups = ::testing::Types<SimpleLookupA, SimpleLookupB>;
TYPED_TEST_SUITE(SimpleLookupTest, SimpleLookups);

TYPED_TEST(SimpleLookupTest, FieldRules)
{
    using R = TypeParam;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 4, 5),
        valueField("name", &R::setName, &R::getName, QStringLiteral("Elm"), QStringLiteral("elm")),
    });
}

TYPED_TEST(SimpleLookupTest, EqualsByIdAndName)
{
    using R = TypeParam;
    EXPECT_TRUE(
        named<R>(QStringLiteral("Elm"), 1)->equals(named<R>(QStringLiteral("Elm"), 1).get()));
    EXPECT_FALSE(
        named<R>(QStringLiteral("Elm"), 1)->equals(named<R>(QStringLiteral("Ash"), 1).get()));
    EXPECT_FALSE(named<R>(QStringLiteral("Elm"), 1)->equals(named<R>(QStringLiteral("Elm")).get()));
    EXPECT_TRUE(named<R>({})->equals(named<R>({}).get()));
}

TYPED_TEST(SimpleLookupTest, OrdersByNameIgnoringCase)
{
    using R = TypeParam;
    const auto sorted = sortedByCompareTo<R>({ named<R>(QStringLiteral("Bx")),
        named<R>(QStringLiteral("b")), named<R>(QStringLiteral("a")) });
    EXPECT_EQ(
        names(sorted), (Names { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("Bx") }));
    EXPECT_EQ(named<R>(QStringLiteral("abc"))->compareTo(*named<R>(QStringLiteral("ABC"))), 0);
    expectOrderingErrors(*named<R>(QStringLiteral("a")), *named<R>({}));
}

// What sets the six flagged lookups apart: their flag defaults and their order.
template<typename R>
struct FlaggedTraits
{
    static constexpr bool firstFlag = true;
    static constexpr bool secondFlag = false;
    static constexpr bool ignoreCase = false;
};
template<>
struct FlaggedTraits<FlaggedLookupA>
{
    static constexpr bool firstFlag = false;
    static constexpr bool secondFlag = true;
    static constexpr bool ignoreCase = true;
};
template<>
struct FlaggedTraits<FlaggedLookupB> : FlaggedTraits<FlaggedLookupA>
{
};

template<typename R>
class FlaggedLookupTest : public ::testing::Test
{
};

using FlaggedLookups = ::testing::Types<FlaggedLookupA, FlaggedLookupB, FlaggedLookupC,
    FlaggedLookupD, FlaggedLookupE, FlaggedLookupF>;
TYPED_TEST_SUITE(FlaggedLookupTest, FlaggedLookups);

TYPED_TEST(FlaggedLookupTest, Defaults)
{
    using R = TypeParam;
    const R record;
    EXPECT_EQ(record.getFirstFlag(), FlaggedTraits<R>::firstFlag);
    EXPECT_EQ(record.getSecondFlag(), FlaggedTraits<R>::secondFlag);
    EXPECT_FALSE(record.getId().has_value());
    EXPECT_FALSE(record.getName().has_value());
    const R other;
    EXPECT_TRUE(record.equals(&other));
    EXPECT_TRUE(record.deepEquals(&other));
    EXPECT_FALSE(record.sameIdentity(&other));
}

TYPED_TEST(FlaggedLookupTest, FieldRules)
{
    using R = TypeParam;
    // Fixture flags differ from the defaults, so that a copy that drops one shows.
    const bool first = !FlaggedTraits<R>::firstFlag;
    const bool second = !FlaggedTraits<R>::secondFlag;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 4, 5),
        valueField("name", &R::setName, &R::getName, QStringLiteral("Elm"), QStringLiteral("elm")),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, first, !first),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, second, !second),
    });
}

TYPED_TEST(FlaggedLookupTest, EqualsIgnoresTheFlags)
{
    using R = TypeParam;
    const auto record = named<R>(QStringLiteral("Elm"), 2);
    const auto other = named<R>(QStringLiteral("Elm"), 2);
    other->setFirstFlag(!record->getFirstFlag().value_or(false));
    other->setSecondFlag(std::nullopt);
    EXPECT_TRUE(record->equals(other.get()));
    EXPECT_FALSE(record->fieldsEqual(other.get()));
    EXPECT_FALSE(record->equals(named<R>(QStringLiteral("elm"), 2).get()));
}

TYPED_TEST(FlaggedLookupTest, Ordering)
{
    using R = TypeParam;
    const auto sorted = sortedByCompareTo<R>({ named<R>(QStringLiteral("apple")),
        named<R>(QStringLiteral("Banana")), named<R>(QStringLiteral("app")) });
    if (FlaggedTraits<R>::ignoreCase) {
        EXPECT_EQ(names(sorted),
            (Names { QStringLiteral("app"), QStringLiteral("apple"), QStringLiteral("Banana") }));
    } else {
        EXPECT_EQ(names(sorted),
            (Names { QStringLiteral("Banana"), QStringLiteral("app"), QStringLiteral("apple") }));
    }
    expectOrderingErrors(*named<R>(QStringLiteral("a")), *named<R>({}));
}

TEST(CodedFlaggedLookup, FieldRules)
{
    using R = CodedFlaggedLookup;
    const R fresh;
    EXPECT_EQ(fresh.getFlag(), false);
    EXPECT_FALSE(fresh.getCode().has_value());
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 4, 5),
        valueField("name", &R::setName, &R::getName, QStringLiteral("Elm"), QStringLiteral("elm")),
        valueField("code", &R::setCode, &R::getCode, QChar(u'x'), QChar(u'X')),
        valueField("flag", &R::setFlag, &R::getFlag, true, false),
    });
}

TEST(CodedFlaggedLookup, EqualsAndOrder)
{
    const auto record = named<CodedFlaggedLookup>(QStringLiteral("elm"), 1);
    const auto other = named<CodedFlaggedLookup>(QStringLiteral("elm"), 1);
    other->setCode(QChar(u'c'));
    EXPECT_TRUE(record->equals(other.get()));
    EXPECT_FALSE(record->fieldsEqual(other.get()));
    EXPECT_LT(record->compareTo(*named<CodedFlaggedLookup>(QStringLiteral("Fir"))), 0);
    expectOrderingErrors(*record, *named<CodedFlaggedLookup>({}));
}

TEST(LookupRecords, ClassesWithEqualFieldsStayApart)
{
    const auto flaggedA = named<FlaggedLookupA>(QStringLiteral("Elm"), 1);
    const auto flaggedB = named<FlaggedLookupB>(QStringLiteral("Elm"), 1);
    EXPECT_FALSE(flaggedA->equals(flaggedB.get()));
    EXPECT_FALSE(flaggedA->fieldsEqual(flaggedB.get()));

    const auto first = named<SimpleLookupA>(QStringLiteral("Elm"), 1);
    const auto second = named<SimpleLookupB>(QStringLiteral("Elm"), 1);
    EXPECT_FALSE(first->equals(second.get()));
    EXPECT_FALSE(first->sameIdentity(second.get()));
    EXPECT_FALSE(first->fieldsEqual(second.get()));
    EXPECT_FALSE(first->deepEquals(second.get()));
    EXPECT_THROW((void)first->compareTo(static_cast<const platform::Object *>(second.get())),
        platform::WrongTypeError);
}

} // namespace
} // namespace quillmere
