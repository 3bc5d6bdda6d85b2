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

TEST(LookupRecords, ClassesWithEqualFieldsStayApart)
{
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
