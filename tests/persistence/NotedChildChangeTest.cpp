/*
 * Checks the order in which a child row and the notes it owns are written, by comparing the
 * recorded statements with an expected list. A save takes the stored and the edited side: null and
 * a record inserts, two records update what differs, a record and null deletes. The statement log
 * is shared by saves and reads, so it is emptied before a step whose statements are to be
 * compared.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/LookupItem.h"
#include "persistence/NotedEntryChangeDao.h"
#include "persistence/TripleNoteChangeDao.h"
#include "platform/base/Errors.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Children of an entry that own one or three notes.
class NotedChildChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { entry = db.insertRow("entry_record"); }

    // A null item gives a child without a note. The parent id is set by hand because the child is
    // saved on its own here, not through its entry.
    std::shared_ptr<EntryLabelledDateItem> labelled(std::shared_ptr<LookupItem> item)
    {
        auto record = std::make_shared<EntryLabelledDateItem>();
        record->setParentId(entry);
        record->setText(QStringLiteral("label"));
        record->setPosition(1);
        record->setDate(QDateTime::fromMSecsSinceEpoch(1'000, QTimeZone::utc()));
        record->setLookupItem(std::move(item));
        return record;
    }

    // The stored child of the entry, read back with its note.
    std::shared_ptr<EntryLabelledDateItem> reloaded()
    {
        auto list = labels.list(*db.connection, entry);
        EXPECT_EQ(list->size(), 1u);
        labels.fill(*db.connection, *list->front());
        // Drops the statements of this read, so that the next summary shows the next save alone.
        db.takeStatements();
        return list->front();
    }

    test::ChangeTestDatabase db;
    int32_t entry = 0;
    const NotedEntryChangeDao labels {};
};

TEST_F(NotedChildChangeTest, writesAGainedNoteBeforeTheRowAndALostOneAfterIt)
{
    auto stored = labelled(nullptr);
    labels.save(*db.connection, nullptr, stored);
    db.takeStatements();

    // The save works from the difference between its two sides, so the edit goes into a copy and
    // the stored record stays as it was.
    auto gained = stored->copy();
    gained->setLookupItem(test::noteNamed(QStringLiteral("gained")));
    labels.save(*db.connection, stored, gained);
    // The row holds the note's id, which exists only once the note is inserted; hence the note
    // comes first.
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("INSERT lookup_item"),
            QStringLiteral("UPDATE entry_labelled_date_item") }));
    EXPECT_TRUE(reloaded()->deepEquals(gained.get()));

    // A renamed note rewrites the note alone.
    auto renamed = gained->copy();
    // This relies on copy() copying the note as well: with a shared note both sides would carry
    // the new name and there would be nothing to update.
    renamed->getLookupItem()->setName(QStringLiteral("renamed"));
    labels.save(*db.connection, gained, renamed);
    EXPECT_EQ(db.takeSummary(), QStringList({ QStringLiteral("UPDATE lookup_item") }));

    auto lost = renamed->copy();
    lost->setLookupItem(nullptr);
    // The new position and the cleared note reference go out in one UPDATE.
    lost->setPosition(2);
    labels.save(*db.connection, renamed, lost);
    // Until its UPDATE the row still refers to the note, so the note can be deleted only
    // afterwards.
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("UPDATE entry_labelled_date_item"),
            QStringLiteral("DELETE lookup_item") }));
    EXPECT_EQ(db.count("lookup_item"), 0);
    EXPECT_TRUE(reloaded()->deepEquals(lost.get()));

    // Two equal sides must not cause a single statement, not even a read.
    labels.save(*db.connection, lost, lost->copy());
    EXPECT_TRUE(db.takeStatements().isEmpty());
}

TEST_F(NotedChildChangeTest, deletesTheRowBeforeItsNotes)
{
    const TripleNoteChangeDao sets {};
    auto record = std::make_shared<EntryLookupSetItem>();
    record->setParentId(entry);
    record->setText(QStringLiteral("set"));
    record->setFirstLookup(test::noteNamed(QStringLiteral("one")));
    // The second note stays empty, so two note inserts are expected, not three.
    record->setThirdLookup(test::noteNamed(QStringLiteral("three")));
    sets.save(*db.connection, nullptr, record);
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("INSERT lookup_item"), QStringLiteral("INSERT lookup_item"),
            QStringLiteral("INSERT entry_lookup_set_item") }));

    auto listed = sets.list(*db.connection, entry);
    ASSERT_EQ(listed->size(), 1u);
    sets.fill(*db.connection, *listed->front());
    EXPECT_TRUE(listed->front()->deepEquals(record.get()));
    db.takeStatements();

    // The stored side is the filled record, whose notes carry the ids of the rows to delete along
    // with it.
    sets.save(*db.connection, listed->front(), nullptr);
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("DELETE entry_lookup_set_item"),
            QStringLiteral("DELETE lookup_item"), QStringLiteral("DELETE lookup_item") }));
    EXPECT_EQ(db.count("lookup_item"), 0);

    auto textless = std::make_shared<EntryLookupSetItem>();
    textless->setParentId(entry);
    // A record without its text is turned down with an error of its own kind, not with an SqlError
    // from the database.
    EXPECT_THROW(sets.insert(*db.connection, *textless), platform::NullValueError);
}

} // namespace
} // namespace quillmere
