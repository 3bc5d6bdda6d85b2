/*
 * Checks a measure item, which combines plain values with two shared links, an owned lookup item
 * and a list of pictures. The tests keep its comparisons apart: equals uses the id and the
 * sequence, the field comparison treats the two links differently, and sorting uses the sequence.
 * They also show when an item stops being equal to its own copy.
 */
#include "model/EntryMeasureItem.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedLinkRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The picture starts at position 1 so that the edit in the field table, which sets 2, really
// changes it.
RecordList<PositionedImageItemA> pictures()
{
    auto list = makeRecordList<PositionedImageItemA>();
    auto item = std::make_shared<PositionedImageItemA>();
    item->setId(1);
    item->setPosition(1);
    list->push_back(item);
    return list;
}

// Sets only the two values that equals reads and leaves everything else absent. Passing empty
// braces leaves out either one.
std::shared_ptr<EntryMeasureItem> measure(
    std::optional<int32_t> id, std::optional<int32_t> sequence)
{
    auto item = std::make_shared<EntryMeasureItem>();
    item->setId(id);
    item->setSequence(sequence);
    return item;
}

TEST(EntryMeasureItem, FieldRules)
{
    using R = EntryMeasureItem;
    // The fractions used for the measures, such as 1250.25 and 2.25, can be stored exactly in
    // binary, so rounding can neither hide nor create a difference. Dates one millisecond apart,
    // 1000 and 999, must also be told apart.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        // The link record is compared by content, the lookup by identity.
        sharedField(
            "firstLink", &R::setFirstLink, &R::getFirstLink,
            [] { return namedRecord<PositionedLinkRecord>(5, QStringLiteral("member")); },
            [] { return namedRecord<PositionedLinkRecord>(5, QStringLiteral("other")); }),
        sharedField(
            "secondLink", &R::setSecondLink, &R::getSecondLink,
            [] { return namedRecord<FlaggedLookupF>(6, QStringLiteral("kind")); },
            [] { return namedRecord<FlaggedLookupF>(7, QStringLiteral("kind")); }),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(8); },
            std::function(renameItem)),
        listField("subItems", &R::setSubItems, &R::getSubItems, pictures,
            std::function([](PositionedImageItemA &item) { item.setPosition(2); })),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        valueField("date", &R::setDate, &R::getDate, instant(1000), instant(999)),
        valueField("firstMeasure", &R::setFirstMeasure, &R::getFirstMeasure, 1250.5, 1250.25),
        valueField("secondMeasure", &R::setSecondMeasure, &R::getSecondMeasure, 1.5f, 1.25f),
        valueField("thirdMeasure", &R::setThirdMeasure, &R::getThirdMeasure, 2.5f, 2.25f),
        valueField(
            "text", &R::setText, &R::getText, QStringLiteral("note"), QStringLiteral("Note")),
        valueField("number", &R::setNumber, &R::getNumber, 3, 4),
        valueField("sequence", &R::setSequence, &R::getSequence, 5, 6),
    });
}

TEST(EntryMeasureItem, EqualsByIdAndSequence)
{
    EXPECT_TRUE(measure(1, 2)->equals(measure(1, 2).get()));
    EXPECT_FALSE(measure(1, 2)->equals(measure(1, 3).get()));
    EXPECT_FALSE(measure(1, 2)->equals(measure(2, 2).get()));
    // Two missing keys match each other, but a missing sequence does not match a present one, as
    // the next line shows.
    EXPECT_TRUE(measure({}, {})->equals(measure({}, {}).get()));
    EXPECT_FALSE(measure(1, {})->equals(measure(1, 2).get()));
}

TEST(EntryMeasureItem, LookupLinkComparesByIdentity)
{
    const auto first = measure(1, 2);
    first->setSecondLink(namedRecord<FlaggedLookupF>(6, QStringLiteral("kind")));
    const auto second = measure(1, 2);
    second->setSecondLink(namedRecord<FlaggedLookupF>(6, QStringLiteral("changed")));
    EXPECT_TRUE(first->fieldsEqual(second.get()));
    // Same name as the first item's lookup but no id. Since this link goes by identity, the equal
    // name doesn't help and the items differ.
    second->setSecondLink(namedRecord<FlaggedLookupF>({}, QStringLiteral("kind")));
    EXPECT_FALSE(first->fieldsEqual(second.get()));
}

// A note typed in the editor is a lookup item without an id, and such items are
// never field-equal: the item differs from its copy until the note is stored.
TEST(EntryMeasureItem, ACopyEqualsItsSourceOnceTheNoteIsStored)
{
    const auto item = measure(1, 2);
    item->setSecondLink(namedRecord<FlaggedLookupF>(6, QStringLiteral("kind")));
    // This link has no id either, yet the copy still matches below, because the first link is
    // compared by content. Only the owned lookup item is sensitive to a missing id.
    item->setFirstLink(namedRecord<PositionedLinkRecord>({}, QStringLiteral("member")));
    item->setLookupItem(lookupItem(8));
    EXPECT_TRUE(item->deepEquals(item->copy().get()));
    // Removes the id on the source before copying, so source and copy both hold a lookup item
    // without one. Their content agrees, and the comparison still fails in both directions.
    item->getLookupItem()->setId(std::nullopt);
    EXPECT_FALSE(item->deepEquals(item->copy().get()));
    EXPECT_FALSE(item->copy()->deepEquals(item.get()));
}

TEST(EntryMeasureItem, SortsBySequence)
{
    // The sequences 10, 1, 2 belong to ids 1, 2, 3, so the expected order differs from the order
    // of the ids. The value 10 also separates numeric order from text order, in which "10" would
    // come before "2".
    const auto sorted
        = sortedByCompareTo<EntryMeasureItem>({ measure(1, 10), measure(2, 1), measure(3, 2) });
    EXPECT_EQ(sorted[0]->getSequence(), 1);
    EXPECT_EQ(sorted[1]->getSequence(), 2);
    EXPECT_EQ(sorted[2]->getSequence(), 10);
    // Expects exactly -1, although the sequences are 9 apart, so returning their difference would
    // fail.
    EXPECT_EQ(measure(1, 1)->compareTo(*measure(2, 10)), -1);
    expectOrderingErrors(*measure(1, 1), *measure(2, {}));
}

} // namespace
} // namespace quillmere
