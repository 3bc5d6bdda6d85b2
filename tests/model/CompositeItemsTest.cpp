/*
 * Checks the two child item classes of a composite record: their fields, their equality and their
 * order. The field tables hand a setter, a getter and differing values to a shared harness, and
 * the other tests pin down what the tables cannot show. The two classes differ in what makes items
 * equal: a link item goes by id and number, a measure item by the lookup it refers to.
 */
#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(CompositeLinkItem, FieldRules)
{
    using R = CompositeLinkItem;
    // Each entry pairs a field with two values that must count as different. The lookup item is
    // marked DeepOnly, unlike the fields around it.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        sharedField(
            "flaggedLookup", &R::setFlaggedLookup, &R::getFlaggedLookup,
            [] { return namedRecord<FlaggedLookupA>(5, QStringLiteral("Choice")); },
            [] {
                // Same id and same name, with only the second flag changed, so a comparison by id
                // or name alone would miss the difference.
                auto other = namedRecord<FlaggedLookupA>(5, QStringLiteral("Choice"));
                other->setSecondFlag(false);
                return other;
            }),
        valueField("name", &R::setName, &R::getName, QStringLiteral("n"), QStringLiteral("N")),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem, Compared::DeepOnly),
        valueField("number", &R::setNumber, &R::getNumber, 3, 4),
    });
}

TEST(CompositeLinkItem, EqualsByIdAndNumber)
{
    // Sets just the two values that equality uses, and takes optionals because both fields can be
    // absent.
    auto link = [](std::optional<int32_t> id, std::optional<int32_t> number) {
        auto item = std::make_shared<CompositeLinkItem>();
        item->setId(id);
        item->setNumber(number);
        return item;
    };
    // The id is 1 on both sides, so the numbers 2 and 3 alone make the items unequal.
    EXPECT_FALSE(link(1, 2)->equals(link(1, 3).get()));
    EXPECT_TRUE(link(1, 2)->equals(link(1, 2).get()));
    const auto item = link(1, 2);
    // Position and number are one value: setting position 7 replaces the number 2, and so also
    // changes what the item is equal to.
    item->setPosition(7);
    EXPECT_EQ(item->getNumber(), 7) << "the number is the position in the list";
}

TEST(CompositeLinkItem, OrdersByNameWithCase)
{
    // With case counted, "B" (U+0042) comes before "a" (U+0061); an order that ignores case would
    // put "a" first.
    EXPECT_LT(namedRecord<CompositeLinkItem>(1, QStringLiteral("B"))
                  ->compareTo(*namedRecord<CompositeLinkItem>(2, QStringLiteral("a"))),
        0);
    // A missing name has no place in the order and must be reported as an error.
    expectOrderingErrors(*namedRecord<CompositeLinkItem>(1, QStringLiteral("a")),
        *namedRecord<CompositeLinkItem>(1, std::nullopt));
}

// Builds an item with just an id and a lookup; the lookup may be null, which the equality and
// ordering tests both use.
std::shared_ptr<CompositeMeasureItem> measureOf(
    std::optional<int32_t> id, std::shared_ptr<FlaggedLookupF> lookup)
{
    auto item = std::make_shared<CompositeMeasureItem>();
    item->setId(id);
    item->setFlaggedLookup(std::move(lookup));
    return item;
}

TEST(CompositeMeasureItem, FieldRules)
{
    using R = CompositeMeasureItem;
    // The two lookups share id 5 and differ in one letter's case, "Tag" against "tag", which must
    // be enough to tell them apart.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        sharedField(
            "flaggedLookup", &R::setFlaggedLookup, &R::getFlaggedLookup,
            [] { return namedRecord<FlaggedLookupF>(5, QStringLiteral("Tag")); },
            [] { return namedRecord<FlaggedLookupF>(5, QStringLiteral("tag")); }),
        valueField("firstValue", &R::setFirstValue, &R::getFirstValue, 1.5, 2.5),
        valueField("secondValue", &R::setSecondValue, &R::getSecondValue, 0.125, 0.0),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem, Compared::DeepOnly),
    });
}

TEST(CompositeMeasureItem, EqualsByTheLookupItMeasures)
{
    const auto lookup = namedRecord<FlaggedLookupF>(5, QStringLiteral("Tag"));
    // Ids 1 and 2 differ but the lookup is the same, so the items are equal, while fieldsEqual on
    // the next line sees the ids and says no.
    EXPECT_TRUE(measureOf(1, lookup)->equals(measureOf(2, lookup).get()));
    EXPECT_FALSE(measureOf(1, lookup)->fieldsEqual(measureOf(2, lookup).get()));
    // Two separate lookup objects with the same content count as equal, so the comparison does not
    // rest on the pointer.
    EXPECT_TRUE(measureOf(1, lookup)->equals(
        measureOf(1, namedRecord<FlaggedLookupF>(5, QStringLiteral("Tag"))).get()));
    EXPECT_FALSE(measureOf(1, lookup)->equals(measureOf(1, nullptr).get()));
    // Two missing lookups match each other, but a missing one does not match a present one.
    EXPECT_TRUE(measureOf(1, nullptr)->equals(measureOf(2, nullptr).get()));
}

TEST(CompositeMeasureItem, OrdersByTheLookupName)
{
    const auto upper = measureOf(1, namedRecord<FlaggedLookupF>(5, QStringLiteral("Z")));
    const auto lower = measureOf(2, namedRecord<FlaggedLookupF>(6, QStringLiteral("a")));
    // "Z" sorts before "a" because case counts; the ids 1 and 2 play no part in the expectation.
    EXPECT_LT(upper->compareTo(*lower), 0);
    // There are two ways to have no name to sort by: no lookup at all, and a lookup whose name is
    // absent. Both must fail.
    expectOrderingErrors(*upper, *measureOf(3, nullptr));
    expectOrderingErrors(*upper, *measureOf(3, namedRecord<FlaggedLookupF>(7, std::nullopt)));
}

} // namespace
} // namespace quillmere
