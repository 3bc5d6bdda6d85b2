/*
 * Checks the entry record, which owns nine lists of child items beside its dates and a related
 * record. One field table feeds both the shared checks and the tests that need a fully filled
 * entry. The tests show which comparisons look into the lists, that copies get lists and children
 * of their own, and that copied measures refer to links inside the copy. Sorting goes by the first
 * date and reads the second only to settle a tie.
 */
#include "model/EntryRecord.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmere {
namespace {

// A one-element child list; every child class compares its id in fieldsEqual.
template<typename Child>
std::function<RecordList<Child>()> oneChild(int32_t id)
{
    // The list and the child are created inside the lambda, so each call gives a new pair and a
    // change to one result can't reach another.
    return [id] {
        auto list = makeRecordList<Child>();
        auto child = std::make_shared<Child>();
        child->setId(id);
        list->push_back(child);
        return list;
    };
}

template<typename Child>
std::function<void(Child &)> changeId()
{
    // Always moves the id to a different value: 11 becomes 111, and a child without an id gets
    // 100.
    return [](Child &child) { child.setId(child.getId().value_or(0) + 100); };
}

// Ties one list field to a matching factory and edit. Callers name only the child type, since the
// setter and getter types are deduced.
template<typename Child, typename Set, typename Get>
RecordField<EntryRecord> childList(const std::string &name, Set set, Get get, int32_t id)
{
    return listField(name, set, get, oneChild<Child>(id), changeId<Child>());
}

std::vector<RecordField<EntryRecord>> entryFields()
{
    using R = EntryRecord;
    // Each list has its own child id, from 11 to 19. The related records share id 5 and differ in
    // name, so their content has to count.
    return {
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "relatedRecord", &R::setRelatedRecord, &R::getRelatedRecord,
            [] { return namedRecord<CompositeRecord>(5, QStringLiteral("related")); },
            [] { return namedRecord<CompositeRecord>(5, QStringLiteral("changed")); }),
        valueField("firstDate", &R::setFirstDate, &R::getFirstDate, instant(1000), instant(1001)),
        valueField("secondDate", &R::setSecondDate, &R::getSecondDate, instant(2000), instant(0)),
        valueField("thirdDate", &R::setThirdDate, &R::getThirdDate, instant(3000), instant(3)),
        valueField("fourthDate", &R::setFourthDate, &R::getFourthDate, instant(4000), instant(4)),
        childList<DatedMeasureRecord>("valueItems", &R::setValueItems, &R::getValueItems, 11),
        childList<EntryDatedLinkItem>(
            "datedLinkItems", &R::setDatedLinkItems, &R::getDatedLinkItems, 12),
        childList<EntryLookupSetItem>(
            "lookupSetItems", &R::setLookupSetItems, &R::getLookupSetItems, 13),
        childList<EntryLabelledDateItem>(
            "labelledDateItems", &R::setLabelledDateItems, &R::getLabelledDateItems, 14),
        childList<EntryCodedSpanItem>(
            "codedSpanItems", &R::setCodedSpanItems, &R::getCodedSpanItems, 15),
        childList<EntryLookupLinkItem>(
            "lookupLinkItems", &R::setLookupLinkItems, &R::getLookupLinkItems, 16),
        childList<PositionedLinkRecord>("linkRecords", &R::setLinkRecords, &R::getLinkRecords, 17),
        childList<EntryMeasureItem>("measureItems", &R::setMeasureItems, &R::getMeasureItems, 18),
        childList<PositionedImageItemB>("imageItems", &R::setImageItems, &R::getImageItems, 19),
    };
}

// The dates are optional so that the sorting test can leave either one out.
std::shared_ptr<EntryRecord> entry(std::optional<QDateTime> first, std::optional<QDateTime> second)
{
    auto result = std::make_shared<EntryRecord>();
    result->setFirstDate(std::move(first));
    result->setSecondDate(std::move(second));
    return result;
}

TEST(EntryRecord, FieldRules)
{
    checkRecordFields<EntryRecord>(entryFields());
}

TEST(EntryRecord, CopyWithoutChildrenLeavesEveryListAbsent)
{
    const auto source = buildRecord(entryFields());
    const auto bare = source->copyWithoutChildren();
    // Together with the next line this shows the split: the field comparison passes without
    // looking at the lists, and the deep one fails because the source has children.
    EXPECT_TRUE(bare->fieldsEqual(source.get()));
    EXPECT_FALSE(bare->deepEquals(source.get()));
    // The related record is shared, not owned, so even a copy without children keeps the same
    // object.
    EXPECT_EQ(bare->getRelatedRecord(), source->getRelatedRecord());
    EXPECT_EQ(bare->getValueItems(), nullptr);
    EXPECT_EQ(bare->getLinkRecords(), nullptr);
    EXPECT_EQ(bare->getImageItems(), nullptr);
    // Lists that are absent on both sides count as equal, so a bare entry still matches its own
    // copy.
    EXPECT_TRUE(bare->deepEquals(bare->copy().get()));
}

TEST(EntryRecord, CopyKeepsAbsentAndEmptyListsApart)
{
    EntryRecord source;
    source.setMeasureItems(makeRecordList<EntryMeasureItem>());
    const auto copy = source.copy();
    // Must stop the test on failure, because the lines below use the list through this pointer.
    ASSERT_NE(copy->getMeasureItems(), nullptr);
    // An empty list must still be a new list; sharing it would let the push below show up in the
    // source.
    EXPECT_NE(copy->getMeasureItems(), source.getMeasureItems());
    EXPECT_TRUE(copy->getMeasureItems()->empty());
    EXPECT_EQ(copy->getValueItems(), nullptr);
    EXPECT_EQ(copy->getLookupLinkItems(), nullptr);

    copy->getMeasureItems()->push_back(std::make_shared<EntryMeasureItem>());
    EXPECT_TRUE(source.getMeasureItems()->empty()) << "adding to the copy's list";
    EXPECT_FALSE(source.deepEquals(copy.get()));
}

TEST(EntryRecord, ChildrenInAnotherOrderDiffer)
{
    auto ordered = makeRecordList<EntryLookupSetItem>();
    for (int id : { 1, 2 }) {
        auto child = std::make_shared<EntryLookupSetItem>();
        child->setId(id);
        ordered->push_back(child);
    }
    // Copying the vector copies only the pointers, so both lists hold the same child objects.
    // Nothing but their order differs, and only the deep comparison notices it.
    auto reversed = std::make_shared<std::vector<std::shared_ptr<EntryLookupSetItem>>>(*ordered);
    std::reverse(reversed->begin(), reversed->end());
    EntryRecord first;
    first.setLookupSetItems(ordered);
    EntryRecord second;
    second.setLookupSetItems(reversed);
    EXPECT_TRUE(first.fieldsEqual(&second));
    EXPECT_TRUE(first.equals(&second));
    EXPECT_FALSE(first.deepEquals(&second));
}

TEST(EntryRecord, ChildrenOfTheCopyMoveApartFromTheSource)
{
    const auto source = buildRecord(entryFields());
    // A reference to the source's own list, so the push below adds to the source, and the checks
    // after the move read its current state.
    auto &links = *source->getLinkRecords();
    // The factory sets only an id, so positions have to be given here before anything can be
    // moved.
    links.front()->setPosition(1);
    auto second = std::make_shared<PositionedLinkRecord>();
    second->setId(20);
    second->setPosition(2);
    links.push_back(second);

    const auto copy = source->copy();
    // The last link moves up in the copy, and the positions read front to back become 2, 1. The
    // source must still read 1, 2, which it could not if the children were shared.
    EXPECT_TRUE(PositionedRecord::moveUp(copy->getLinkRecords(), *copy->getLinkRecords()->back()));
    EXPECT_EQ(copy->getLinkRecords()->back()->getPosition(), 1);
    EXPECT_EQ(copy->getLinkRecords()->front()->getPosition(), 2);
    EXPECT_EQ(links.front()->getPosition(), 1) << "the source's children keep their places";
    EXPECT_EQ(links.back()->getPosition(), 2);
    EXPECT_FALSE(source->deepEquals(copy.get()));
}

TEST(EntryRecord, CopiedMeasuresNameTheCopysOwnLinks)
{
    EntryRecord source;
    auto links = makeRecordList<PositionedLinkRecord>();
    for (int32_t id : { 5, 6 }) {
        auto link = std::make_shared<PositionedLinkRecord>();
        link->setId(id);
        links->push_back(link);
    }
    auto stranger = std::make_shared<PositionedLinkRecord>(); // a link the entry does not list
    stranger->setId(9);
    auto measures = makeRecordList<EntryMeasureItem>();
    // The first measure names the listed link with id 6 and the second names the stranger, which
    // gives the copy one link it can map and one it can't.
    for (const auto &link : { links->at(1), stranger }) {
        auto measure = std::make_shared<EntryMeasureItem>();
        measure->setFirstLink(link);
        measures->push_back(measure);
    }
    source.setLinkRecords(links);
    source.setMeasureItems(measures);

    const auto copy = source.copy();
    // The copied measure must point at the copy's own link in the same place. Copying the pointer
    // alone would leave the measure tied to the source's link, outside the copy's list.
    EXPECT_EQ(copy->getMeasureItems()->at(0)->getFirstLink(), copy->getLinkRecords()->at(1));
    EXPECT_EQ(copy->getMeasureItems()->at(1)->getFirstLink(), stranger) << "not one of the entry's links";
    // The first measures now point at different link objects, but deepEquals still holds because
    // that link is compared by content.
    EXPECT_TRUE(source.deepEquals(copy.get()));

    // Changes id 6 to 60 on the source's link. A copy that still shared the link would read 60
    // below instead of 6.
    links->at(1)->setId(60);
    EXPECT_EQ(copy->getMeasureItems()->at(0)->getFirstLink()->getId(), 6)
        << "editing the source's link leaves the copy alone";
}

TEST(EntryRecord, SortsByFirstThenSecondDate)
{
    const auto early = entry(instant(1000), instant(9000));
    const auto tieFirst = entry(instant(2000), instant(1000));
    const auto tieSecond = entry(instant(2000), instant(3000));
    // Passed in reverse of the expected order. The two entries at 2000 tie on the first date and
    // are settled by 1000 against 3000, while the early entry comes first although its second
    // date, 9000, is the latest.
    const auto sorted = sortedByCompareTo<EntryRecord>({ tieSecond, tieFirst, early });
    EXPECT_EQ(sorted[0], early);
    EXPECT_EQ(sorted[1], tieFirst);
    EXPECT_EQ(sorted[2], tieSecond);

    EXPECT_EQ(entry(instant(1), std::nullopt)->compareTo(*entry(instant(2), std::nullopt)), -1)
        << "the second date is read only on a tie";
    // Both first dates are 1, so the comparison has to read the second dates, and the missing one
    // on the left throws.
    EXPECT_THROW((void)entry(instant(1), std::nullopt)->compareTo(*entry(instant(1), instant(1))),
        platform::NullValueError);
    // Here the first date is missing on one side, and an ordering can't do without it even though
    // the second dates are present and equal.
    expectOrderingErrors(*entry(instant(1), instant(1)), *entry(std::nullopt, instant(1)));
}

} // namespace
} // namespace quillmere
