/*
 * Checks a record that owns a lookup item and four lists of children, and refers to shared group
 * records. Small builders make one-element lists, and a single field table uses them both for the
 * harness checks and to build a filled record for the copy test. The remaining tests separate the
 * levels of comparison: fieldsEqual covers the record's own fields and its lookup item, while
 * deepEquals also takes in the lists.
 */
#include "model/CompositeRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Returns a new list on each call, so a change made to one copy's items cannot show up in another.
// The nested lookup item is there for the field table to rename.
RecordList<CompositeLinkItem> linkItems()
{
    auto list = makeRecordList<CompositeLinkItem>();
    auto item = namedRecord<CompositeLinkItem>(1, QStringLiteral("link"));
    item->setLookupItem(lookupItem(2));
    list->push_back(item);
    return list;
}

RecordList<CompositeMeasureItem> measureItems()
{
    auto list = makeRecordList<CompositeMeasureItem>();
    auto item = std::make_shared<CompositeMeasureItem>();
    item->setId(3);
    // The second value stays unset here, and the field table later sets it to 2.0 to make the item
    // differ.
    item->setFirstValue(1.25);
    list->push_back(item);
    return list;
}

RecordList<PositionedImageItemC> imageItems()
{
    auto list = makeRecordList<PositionedImageItemC>();
    auto item = std::make_shared<PositionedImageItemC>();
    item->setId(4);
    item->setPosition(1);
    // The image sits one level below the item, and it is the image that the field table renames,
    // not the item.
    item->setImage(imageRecord(5));
    list->push_back(item);
    return list;
}

RecordList<NamedGroupRecord> groups()
{
    auto list = makeRecordList<NamedGroupRecord>();
    auto group = namedRecord<NamedGroupRecord>(6, QStringLiteral("group"));
    // Needed by the field table, which dereferences the group's lookup item without a check.
    group->setLookupItem(lookupItem(7));
    list->push_back(group);
    return list;
}

// One entry per field, kept in a function because two tests need it. Shared fields supply a second
// object with the same id and a name that differs in case. List fields supply a change made deep
// inside an item, so a comparison that stops at the list's length or the item's id would miss it.
// A field added to the record needs an entry here to be covered.
std::vector<RecordField<CompositeRecord>> compositeFields()
{
    using R = CompositeRecord;
    return {
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("name", &R::setName, &R::getName, QStringLiteral("n"), QStringLiteral("N")),
        valueField("secondText", &R::setSecondText, &R::getSecondText, QStringLiteral("2"),
            QStringLiteral("two")),
        sharedField(
            "groupMember", &R::setGroupMember, &R::getGroupMember,
            [] { return namedRecord<LookupGroupMember>(8, QStringLiteral("member")); },
            [] { return namedRecord<LookupGroupMember>(8, QStringLiteral("Member")); }),
        sharedField(
            "group", &R::setGroup, &R::getGroup,
            [] { return namedRecord<LookupGroup>(9, QStringLiteral("group")); },
            [] { return namedRecord<LookupGroup>(9, QStringLiteral("Group")); }),
        valueField("firstValue", &R::setFirstValue, &R::getFirstValue, 0.5, -0.5),
        valueField("secondValue", &R::setSecondValue, &R::getSecondValue, 1e6, 1e-6),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, true, false),
        valueField("thirdText", &R::setThirdText, &R::getThirdText, QStringLiteral("3"),
            QStringLiteral("three")),
        valueField("fourthText", &R::setFourthText, &R::getFourthText, QStringLiteral("4"),
            QStringLiteral("four")),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(10); },
            renameItem),
        valueField("number", &R::setNumber, &R::getNumber, 11, 12),
        listField("linkItems", &R::setLinkItems, &R::getLinkItems, linkItems,
            [](CompositeLinkItem &item) { renameItem(*item.getLookupItem()); }),
        listField("measureItems", &R::setMeasureItems, &R::getMeasureItems, measureItems,
            [](CompositeMeasureItem &item) { item.setSecondValue(2.0); }),
        listField("imageItems", &R::setImageItems, &R::getImageItems, imageItems,
            [](PositionedImageItemC &item) { renameImage(*item.getImage()); }),
        listField("groups", &R::setGroups, &R::getGroups, groups,
            [](NamedGroupRecord &group) { renameItem(*group.getLookupItem()); }),
    };
}

TEST(CompositeRecord, FieldRules)
{
    checkRecordFields(compositeFields());
}

TEST(CompositeRecord, AbsentFlagsReadAsFalse)
{
    // Nothing is set, so both flags are absent, yet the getters must answer false and not an empty
    // value.
    const CompositeRecord fresh;
    EXPECT_FALSE(fresh.getFirstFlag());
    EXPECT_FALSE(fresh.getSecondFlag());

    // A record with absent flags equals itself, and stored false equals absent both ways.
    EXPECT_TRUE(fresh.fieldsEqual(&fresh));
    CompositeRecord storedFalse;
    storedFalse.setFirstFlag(false);
    storedFalse.setSecondFlag(false);
    // Checked in both directions, because a comparison that treats absence specially on one side
    // only would pass one of these and fail the other.
    EXPECT_TRUE(storedFalse.fieldsEqual(&fresh));
    EXPECT_TRUE(fresh.fieldsEqual(&storedFalse));
    CompositeRecord storedTrue;
    // Only the first flag is set, so it alone must make the records differ.
    storedTrue.setFirstFlag(true);
    EXPECT_FALSE(storedTrue.fieldsEqual(&fresh));
    EXPECT_FALSE(fresh.fieldsEqual(&storedTrue));
}

TEST(CompositeRecord, CopyWithoutChildren)
{
    // Built from the full table, so that the parts expected to be null in the copy had something
    // to lose.
    const auto source = buildRecord(compositeFields());
    const auto bare = source->copyWithoutChildren();
    EXPECT_EQ(bare->getLookupItem(), nullptr);
    EXPECT_EQ(bare->getLinkItems(), nullptr);
    EXPECT_EQ(bare->getMeasureItems(), nullptr);
    EXPECT_EQ(bare->getImageItems(), nullptr);
    EXPECT_EQ(bare->getGroups(), nullptr);
    // Owned parts are dropped but shared references stay, and the copy points to the same group
    // and group member objects as the source.
    EXPECT_EQ(bare->getGroup(), source->getGroup());
    EXPECT_EQ(bare->getGroupMember(), source->getGroupMember());
    EXPECT_FALSE(source->fieldsEqual(bare.get())) << "the source has a lookup item";

    // Dropping the source's lookup item removes the last difference fieldsEqual can see. The
    // source still has its four lists and the copy has none, which is why deepEquals goes on
    // saying no.
    source->setLookupItem(nullptr);
    EXPECT_TRUE(source->fieldsEqual(bare.get()));
    EXPECT_FALSE(source->deepEquals(bare.get())) << "the source has lists";
}

TEST(CompositeRecord, OrdersByNameWithCase)
{
    // Upper case "B" sorts before lower case "a", so the names are compared without folding case.
    EXPECT_LT(namedRecord<CompositeRecord>(1, QStringLiteral("B"))
                  ->compareTo(*namedRecord<CompositeRecord>(2, QStringLiteral("a"))),
        0);
    // Both records have id 1, so the absent name is what must raise the error.
    expectOrderingErrors(*namedRecord<CompositeRecord>(1, QStringLiteral("a")),
        *namedRecord<CompositeRecord>(1, std::nullopt));
}

} // namespace
} // namespace quillmere
