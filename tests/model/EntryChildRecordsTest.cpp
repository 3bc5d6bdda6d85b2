/*
 * Checks three kinds of child item that carry a parent id: a coded span, a lookup link and a dated
 * link. A table of fields drives the shared checks for each type, and the remaining tests settle
 * what those tables leave open. These are the role of a missing key in equality and identity, an
 * owned lookup item without an id, and moving an item up by its position.
 */
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryLookupLinkItem.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(EntryCodedSpanItem, FieldRules)
{
    using R = EntryCodedSpanItem;
    // The linked lookups share id 5 and differ only in the case of the name, so the name has to
    // count. The changed second date lies before the first date, so this table relies on no order
    // between the two.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
        sharedField(
            "linkedRecord", &R::setLinkedRecord, &R::getLinkedRecord,
            [] { return namedRecord<SimpleLookupB>(5, QStringLiteral("Span")); },
            [] { return namedRecord<SimpleLookupB>(5, QStringLiteral("span")); }),
        valueField("firstDate", &R::setFirstDate, &R::getFirstDate, instant(1000), instant(1001)),
        valueField("secondDate", &R::setSecondDate, &R::getSecondDate, instant(2000), instant(1)),
        valueField("text", &R::setText, &R::getText, QStringLiteral("t"), QStringLiteral("T")),
        valueField("code", &R::setCode, &R::getCode, QChar(u'T'), QChar(u'N')),
    });
}

TEST(EntryLookupLinkItem, FieldRules)
{
    using R = EntryLookupLinkItem;
    // The amounts 3 and -3 differ only in sign, so a comparison by magnitude would not tell them
    // apart.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        valueField("amount", &R::setAmount, &R::getAmount, 3, -3),
    });
}

TEST(EntryDatedLinkItem, FieldRules)
{
    using R = EntryDatedLinkItem;
    // Here the linked lookups have the same name and different ids, the reverse of the coded
    // span's table. The changed date lies before the epoch, which makes its millisecond count
    // negative.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "linkedRecord", &R::setLinkedRecord, &R::getLinkedRecord,
            [] { return namedRecord<SimpleLookupA>(5, QStringLiteral("Link")); },
            [] { return namedRecord<SimpleLookupA>(6, QStringLiteral("Link")); }),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
        valueField("date", &R::setDate, &R::getDate, instant(1000), instant(-1000)),
    });
}

TEST(EntryLookupLinkItem, IdentityNeedsBothKeys)
{
    auto link = [](std::optional<int32_t> id, std::optional<int32_t> parentId) {
        auto item = std::make_shared<EntryLookupLinkItem>();
        item->setId(id);
        item->setParentId(parentId);
        return item;
    };
    // The items agree on id 1 and differ only in the parent, so the id alone does not make two
    // items equal.
    EXPECT_FALSE(link(1, 2)->equals(link(1, 3).get()));
    EXPECT_TRUE(link(1, 2)->equals(link(1, 2).get()));
    EXPECT_TRUE(link(1, 2)->sameIdentity(link(1, 2).get()));
    // equals accepts two absent parent ids as a match, while sameIdentity on the next line demands
    // that both keys are present.
    EXPECT_TRUE(link(1, {})->equals(link(1, {}).get()));
    EXPECT_FALSE(link(1, {})->sameIdentity(link(1, {}).get()));
}

TEST(EntryLookupLinkItem, LookupItemsWithoutIdNeverMatch)
{
    // The owned item is compared by its own field rule, which needs ids.
    EntryLookupLinkItem first;
    first.setLookupItem(lookupItem({}));
    // The copy is made straight from the source and nothing is edited, so the missing id alone
    // makes the two differ. Code that uses fieldsEqual to detect changes will see one here.
    const auto copy = first.copy();
    EXPECT_FALSE(first.fieldsEqual(copy.get()));
}

TEST(EntryDatedLinkItem, MovesWithinItsList)
{
    auto list = makeRecordList<EntryDatedLinkItem>();
    for (int position : { 1, 2, 3 }) {
        list->push_back(std::make_shared<EntryDatedLinkItem>());
        list->back()->setPosition(position);
    }
    // The first item has nothing above it, so the call returns false and its position stays 1.
    EXPECT_FALSE(PositionedRecord::moveUp(list, *(*list)[0]));
    EXPECT_EQ((*list)[0]->getPosition(), 1);
    // Read slot by slot, the positions go from 1, 2, 3 to 1, 3, 2: the move affects the last two
    // places and leaves the first alone.
    EXPECT_TRUE(PositionedRecord::moveUp(list, *(*list)[2]));
    EXPECT_EQ((*list)[1]->getPosition(), 3);
    EXPECT_EQ((*list)[2]->getPosition(), 2);
}

} // namespace
} // namespace quillmere
