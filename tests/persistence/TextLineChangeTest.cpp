/*
 * Runs two change DAOs through insert, update, list and delete against a test database. Both share
 * one form of save: a null old state inserts, two states update, and a null new state deletes. The
 * rows belong to an owner whose id is stored as the record's number, and list() takes that id.
 */
#include "persistence/ChangeTestDatabase.h"

#include "model/ItemListEntryA.h"
#include "model/KeyedTextRecord.h"
#include "model/TextProfileRecord.h"
#include "persistence/OwnerValueChangeDao.h"
#include "persistence/TextLineChangeDao.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(TextLineChangeTest, updatesBothTextsAndKeepsAnAbsentTextNull)
{
    test::ChangeTestDatabase db;
    const int32_t owner = db.insertRow("positioned_link_record");
    const TextLineChangeDao lines {};

    auto stored = std::make_shared<KeyedTextRecord>();
    stored->setNumber(owner);
    stored->setKeyText(QStringLiteral("key"));
    lines.save(*db.connection, nullptr, stored);
    // The insert writes the generated id back into the record, and the row checks below depend on
    // it.
    ASSERT_TRUE(stored->getId());
    EXPECT_TRUE(db.row("keyed_text_record", "text", *stored->getId()).at(0).isNull());

    auto edited = stored->copy();
    edited->setKeyText(QStringLiteral("new key"));
    edited->setText(QStringLiteral("second"));
    lines.save(*db.connection, stored, edited);
    auto listed = lines.list(*db.connection, owner);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(edited.get()));

    // Clearing the second text stores NULL, not a text.
    auto cleared = edited->copy();
    cleared->setText(std::nullopt);
    lines.save(*db.connection, edited, cleared);
    EXPECT_TRUE(db.row("keyed_text_record", "text", *stored->getId()).at(0).isNull());

    auto keyless = std::make_shared<KeyedTextRecord>();
    keyless->setNumber(owner);
    // The key text is required, unlike the second text. The count of 0 at the end also shows that
    // this failed save left no row behind.
    EXPECT_THROW(lines.save(*db.connection, nullptr, keyless), platform::NullValueError);
    lines.save(*db.connection, cleared, nullptr);
    EXPECT_EQ(db.count("keyed_text_record"), 0);
}

// Both entries have position 1 and the same linked profile, and differ only in their list. An
// update or delete that picked its row by anything but the entry's own identity would reach the
// other list's entry too.
TEST(OwnerValueChangeTest, touchesOnlyTheEntryItSavesAndKeepsAbsentValuesNull)
{
    test::ChangeTestDatabase db;
    const int32_t list = db.insertRow("item_list_a");
    const int32_t otherList = db.insertRow("item_list_a");
    const int32_t profile = db.insertRow("text_profile_record");
    const OwnerValueChangeDao entries {};

    auto entry = [&](int32_t owner, int32_t position) {
        auto record = std::make_shared<ItemListEntryA>();
        record->setNumber(owner);
        record->setPosition(position);
        // Only the id is set, as the entry refers to the existing profile row and does not need
        // its content.
        auto linked = std::make_shared<TextProfileRecord>();
        linked->setId(profile);
        record->setLinkedRecord(linked);
        entries.save(*db.connection, nullptr, record);
        return record;
    };
    auto mine = entry(list, 1);
    auto theirs = entry(otherList, 1);

    auto moved = mine->copy();
    moved->setPosition(2);
    // Dropping the link must write NULL to the column, while the profile linked by the other entry
    // stays.
    moved->setLinkedRecord(nullptr);
    entries.save(*db.connection, mine, moved);
    EXPECT_TRUE(db.row("item_list_entry_a", "linked_record_id", *mine->getId()).at(0).isNull());

    auto listed = entries.list(*db.connection, otherList);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->getLinkedRecord()->sameIdentity(theirs->getLinkedRecord().get()));
    EXPECT_EQ(listed->front()->getPosition(), 1);

    entries.save(*db.connection, moved, nullptr);
    EXPECT_TRUE(entries.list(*db.connection, list)->empty());
    EXPECT_EQ(entries.list(*db.connection, otherList)->size(), 1u);
}

} // namespace
} // namespace quillmere
