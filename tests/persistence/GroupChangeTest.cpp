/*
 * Saves, lists and deletes two kinds of record that own further rows: measure items with a note
 * and illustrated sub-items, and link records with two parts and text lines. Each test saves a
 * record, reads it back with list followed by fill, and compares it with the saved object after
 * dropping the picture bytes. It then saves an edit or a deletion against that object and checks
 * the exact statements. The parent entry row has to exist first, because both kinds of record are
 * listed by its id.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "model/EntryMeasureItem.h"
#include "model/ImageRecord.h"
#include "model/KeyedTextRecord.h"
#include "model/LookupItem.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/LineGroupChangeDao.h"
#include "persistence/NotedGroupChangeDao.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The entry is a bare row inserted straight into the database, and its id is all that the tests
// need as a parent.
class GroupChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { entry = db.insertRow("entry_record"); }

    std::shared_ptr<PositionedImageItemA> subItem(int32_t position)
    {
        // The parent id stays unset, because saving the measure has to fill it in. The position is
        // part of the picture's name, so "sub 1" and "sub 2" cannot be mixed up unnoticed.
        auto item = std::make_shared<PositionedImageItemA>();
        item->setPosition(position);
        item->setImage(test::pictureNamed(QStringLiteral("sub %1").arg(position)));
        return item;
    }

    std::shared_ptr<EntryMeasureItem> measureWithChildren()
    {
        auto measure = std::make_shared<EntryMeasureItem>();
        // The measure is saved here without its entry, so nothing else would set the parent id
        // that list() searches by.
        measure->setParentId(entry);
        measure->setFirstMeasure(1.5);
        measure->setSecondMeasure(2.5f);
        measure->setSequence(1);
        measure->setLookupItem(test::noteNamed(QStringLiteral("note")));
        measure->setSubItems(test::listOf({ subItem(1), subItem(2) }));
        return measure;
    }

    // Loaded pictures come without their full bytes, so the saved object must lose them before a
    // deep comparison. The measure must have a sub-item list, and each item a picture.
    static void forgetPictureBytes(EntryMeasureItem &measure)
    {
        for (const auto &item : *measure.getSubItems())
            item->getImage()->setImageData(std::nullopt);
    }

    test::ChangeTestDatabase db;
    int32_t entry = 0;
    const NotedGroupChangeDao measures {};
};

TEST_F(GroupChangeTest, aNewGroupGivesItsNewChildrenItsIdAndLoadsBackAsSaved)
{
    auto measure = measureWithChildren();
    measures.save(*db.connection, nullptr, measure);
    ASSERT_TRUE(measure->getId());
    for (const auto &item : *measure->getSubItems()) {
        // The saved objects themselves receive the new ids, which allows the same measure to act
        // as the before state further down.
        EXPECT_EQ(item->getParentId(), measure->getId());
        EXPECT_TRUE(item->getImage()->getId());
    }

    forgetPictureBytes(*measure);
    auto listed = measures.list(*db.connection, entry);
    ASSERT_EQ(listed->size(), 1u);
    // The listed record is completed by fill before it is compared with its children and note.
    measures.fill(*db.connection, *listed->front());
    EXPECT_TRUE(listed->front()->deepEquals(measure.get()))
        << listed->front()->toString().toStdString();
    db.takeStatements();

    // An unchanged group is still paired child by child, and nothing is written.
    measures.save(*db.connection, measure, measure->copy());
    EXPECT_TRUE(db.takeStatements().isEmpty());

    // Children go first, then the row, then its note.
    measures.save(*db.connection, measure, nullptr);
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("DELETE positioned_image_item_a"),
            QStringLiteral("DELETE image_record"), QStringLiteral("DELETE positioned_image_item_a"),
            QStringLiteral("DELETE image_record"), QStringLiteral("DELETE entry_measure_item"),
            QStringLiteral("DELETE lookup_item") }));
    // Counting the rows shows that no picture or note stays behind without an owner.
    for (const char *table :
        { "entry_measure_item", "positioned_image_item_a", "image_record", "lookup_item" })
        EXPECT_EQ(db.count(table), 0) << table;
}

TEST_F(GroupChangeTest, aLinkRecordKeepsItsPartsAndTextLinesInStep)
{
    const LineGroupChangeDao records {};
    auto record = std::make_shared<PositionedLinkRecord>();
    // For a link record the first number holds the id of the entry it belongs to.
    record->setFirstNumber(entry);
    record->setName(QStringLiteral("linked"));
    record->setPosition(1);
    record->setFirstPart(test::pictureNamed(QStringLiteral("part")));
    record->setSecondPart(test::noteNamed(QStringLiteral("note")));
    auto line = std::make_shared<KeyedTextRecord>();
    line->setKeyText(QStringLiteral("key"));
    record->setItems(test::listOf({ line }));
    records.save(*db.connection, nullptr, record);
    // The line was built without a number, so the save must copy the record's new id into it.
    EXPECT_EQ(line->getNumber(), record->getId());
    record->getFirstPart()->setImageData(std::nullopt);

    auto listed = records.list(*db.connection, entry);
    ASSERT_EQ(listed->size(), 1u);
    records.fill(*db.connection, *listed->front());
    EXPECT_TRUE(listed->front()->deepEquals(record.get()));
    db.takeStatements();

    // The copy has its own part and lines. If it shared them, the edits would change the before
    // state as well and the save would find no difference.
    auto edited = record->copy();
    edited->getSecondPart()->setName(QStringLiteral("renamed"));
    edited->getItems()->front()->setText(QStringLiteral("text"));
    records.save(*db.connection, record, edited);
    // Only the changed rows are written, the note before the text line; the record's own row and
    // its picture stay untouched.
    EXPECT_EQ(db.takeSummary(),
        QStringList(
            { QStringLiteral("UPDATE lookup_item"), QStringLiteral("UPDATE keyed_text_record") }));
}

} // namespace
} // namespace quillmere
