#include "model/ModelCompareUtil.h"
#include "model/EntityBase.h"

#include <gtest/gtest.h>

#include <limits>

namespace quillmere {
namespace {

// A minimal record with an id and children, enough to drive the list rules.
class Probe final : public EntityBase
{
public:
    explicit Probe(std::optional<int32_t> id = {})
        : id(id)
    { }
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override
    {
        const auto *probe = asSameClass<Probe>(other);
        return probe && ModelCompareUtil::samePresentInteger(id, probe->id);
    }
    bool fieldsEqual(const IEntity *other) const override
    {
        const auto *probe = asSameClass<Probe>(other);
        return probe && ModelCompareUtil::equalIntegers(id, probe->id);
    }
    std::shared_ptr<Probe> copy() const { return std::make_shared<Probe>(id); }
    std::shared_ptr<IEntity> clone() const override { return copy(); }

    std::optional<int32_t> id;
};

RecordList<Probe> listOf(std::initializer_list<int> ids)
{
    auto list = makeRecordList<Probe>();
    for (int id : ids)
        list->push_back(std::make_shared<Probe>(id));
    return list;
}

TEST(ModelCompareUtil, OptionalValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(ModelCompareUtil::equalIntegers({}, {}));
    EXPECT_FALSE(ModelCompareUtil::equalIntegers({}, 1));
    EXPECT_FALSE(ModelCompareUtil::samePresentInteger({}, {}));
    EXPECT_TRUE(ModelCompareUtil::samePresentInteger(3, 3));
    EXPECT_FALSE(ModelCompareUtil::equalDoubles(nan, nan));
    EXPECT_TRUE(ModelCompareUtil::equalDoubles(0.0, -0.0));
    EXPECT_FALSE(ModelCompareUtil::equalDoubles(std::nullopt, 0.0));
    EXPECT_TRUE(ModelCompareUtil::equalFloats(0.0f, -0.0f));
    EXPECT_TRUE(ModelCompareUtil::equalBooleans({}, {}));
    EXPECT_FALSE(ModelCompareUtil::equalBooleans(false, {}));
    EXPECT_TRUE(ModelCompareUtil::equalTexts({}, {}));
    EXPECT_FALSE(ModelCompareUtil::equalTexts(QString(), std::nullopt));
    EXPECT_TRUE(ModelCompareUtil::equalTexts(QString(), QStringLiteral("")));
    EXPECT_FALSE(ModelCompareUtil::equalTexts(QStringLiteral("a"), QStringLiteral("A")));
}

TEST(ModelCompareUtil, RecordLists)
{
    EXPECT_TRUE(ModelCompareUtil::equalRecordLists<Probe>(nullptr, nullptr));
    EXPECT_FALSE(ModelCompareUtil::equalRecordLists<Probe>(nullptr, listOf({})));
    EXPECT_TRUE(ModelCompareUtil::equalRecordLists(listOf({}), listOf({})));
    EXPECT_TRUE(ModelCompareUtil::equalRecordLists(listOf({ 1, 2 }), listOf({ 1, 2 })));
    EXPECT_FALSE(ModelCompareUtil::equalRecordLists(listOf({ 1, 2 }), listOf({ 2, 1 })));
    EXPECT_FALSE(ModelCompareUtil::equalRecordLists(listOf({ 1 }), listOf({ 1, 2 })));

    auto withGap = listOf({ 1 });
    withGap->push_back(nullptr);
    auto sameGap = listOf({ 1 });
    sameGap->push_back(nullptr);
    EXPECT_TRUE(ModelCompareUtil::equalRecordLists(withGap, sameGap));
    EXPECT_FALSE(ModelCompareUtil::equalRecordLists(withGap, listOf({ 1, 2 })));
}

TEST(ModelCompareUtil, RecordReferencesAndCopies)
{
    const auto a = std::make_shared<Probe>(5);
    const auto unsaved = std::make_shared<Probe>();
    EXPECT_TRUE((ModelCompareUtil::equalRecordsDeep<Probe, Probe>(nullptr, nullptr)));
    EXPECT_FALSE((ModelCompareUtil::equalRecordsDeep<Probe, Probe>(a, nullptr)));
    EXPECT_TRUE(ModelCompareUtil::equalRecordsIdentity(a, a->copy()));
    EXPECT_FALSE(ModelCompareUtil::equalRecordsIdentity(unsaved, unsaved));
    EXPECT_TRUE(ModelCompareUtil::equalRecordsFields(unsaved, std::make_shared<Probe>()));

    const auto source = listOf({ 1, 2 });
    const auto copy = ModelCompareUtil::copyRecordList(source);
    ASSERT_TRUE(ModelCompareUtil::equalRecordLists(source, copy));
    EXPECT_NE(source.get(), copy.get());
    EXPECT_NE((*source)[0].get(), (*copy)[0].get());
    EXPECT_EQ(ModelCompareUtil::copyRecordList<Probe>(nullptr), nullptr);
}

TEST(ModelCompareUtil, OrderingNeedsBothKeys)
{
    EXPECT_LT(ModelCompareUtil::compareTexts(QStringLiteral("B"), QStringLiteral("a")), 0);
    EXPECT_GT(
        ModelCompareUtil::compareTextsIgnoreCase(QStringLiteral("B"), QStringLiteral("a")), 0);
    EXPECT_EQ(
        ModelCompareUtil::compareTextsIgnoreCase(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(ModelCompareUtil::compareIntegers(2, 10), 0);
    EXPECT_THROW(ModelCompareUtil::compareTexts(std::nullopt, QStringLiteral("a")),
        platform::NullValueError);
    EXPECT_THROW(ModelCompareUtil::compareIntegers(1, std::nullopt), platform::NullValueError);
}

} // namespace
} // namespace quillmere
