/*
 * Runs saves against a real file under hostile conditions: rows deleted by another connection, a
 * reference that is missing at the commit, and a file that cannot grow. Most steps go through
 * saveAndCommit, which turns an error into its message, and compare fileBytes before and after a
 * failed save. The fixtures share one connection, which the helpers commit, close and reopen, so
 * no transaction can be held across them. Further tests cover edits of a whole entry and links
 * with and without a number.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "core/RowCount.h"
#include "core/UnitOfWork.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupB.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordLink.h"
#include "persistence/ChildCollectionSync.h"
#include "persistence/LinkedValueChangeDao.h"
#include "persistence/NotedParentChangeDao.h"
#include "platform/base/Errors.h"
#include "platform/base/EventAdmin.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace quillmere {
namespace {

using test::listOf;
using test::noteNamed;
using test::pictureNamed;

// Saves on a real database file whose rows another program changed meanwhile, or
// whose commit fails: the save must fail in words, leave the file byte for byte as
// it was and keep the user's edits in the working record, ready to be saved again.
class SaveIntegrityTest : public ::testing::Test
{
protected:
    QString file() const { return ResultRowReader::databaseFile(db.db.location()); }

    // Another program writes to the file (with its foreign keys off, as SQLite's default).
    void otherProgram(const char *sql)
    {
        // Ends the test's own transaction first; an open write would keep the second connection
        // from writing.
        db.connection->commit();
        sqlite3 *handle = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(file().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        char *error = nullptr;
        // SQLite sets the message only when the statement fails, and sqlite3_free accepts the null
        // pointer that is left otherwise.
        EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
        sqlite3_free(error);
        sqlite3_close(handle);
    }

    // The committed file as it lies on disk, the journal folded in.
    QByteArray fileBytes()
    {
        db.connection->commit();
        // The file is read while the connection is closed, so that no committed change is still
        // waiting in the journal.
        db.connection->closeConnection();
        QFile f(file());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        db.connection->connect();
        // The prepared statement went with the old connection and has to be made again before the
        // next insert asks for a generated key.
        GeneratedKeyStatement::prepareGeneratedKeyStatement(*db.connection);
        return bytes;
    }

    // Saves in one unit of work; the error's message, empty when it committed.
    std::string saveAndCommit(const std::function<void()> &save)
    {
        try {
            // The unit lives inside the try block, so on an exception it is destroyed, and rolls
            // back, before the handler runs. The caller therefore sees the state after the
            // rollback. Errors outside platform::Error are passed on and fail the test.
            UnitOfWork unit(*db.connection);
            save();
            unit.commit();
        } catch (const platform::Error &e) {
            return e.what();
        }
        return {};
    }

    // A group of a composite record with a note and one member that has a picture.
    std::shared_ptr<NamedGroupRecord> newGroup()
    {
        // Neither the member nor the note is given an id or the member a parent; the save fills
        // these in, and a failed save has to clear them again.
        auto member = std::make_shared<NamedLookupRecord>();
        member->setName(QStringLiteral("member"));
        member->setImage(pictureNamed(QStringLiteral("picture")));
        auto group = std::make_shared<NamedGroupRecord>();
        group->setParentId(composite);
        group->setName(QStringLiteral("group"));
        group->setLookupItem(noteNamed(QStringLiteral("note")));
        group->setLookupRecords(listOf({ member }));
        return group;
    }

    // The order of these fields matters: db has to be constructed before composite, whose
    // initialiser inserts a row through it.
    test::ChangeTestDatabase db;
    const int32_t composite = db.insertRow("composite_record");
    const NotedParentChangeDao groups {};
};

// Each case takes one row of a saved group away and then edits the record that stood for it. The
// UPDATE matches no row, and the save has to report that instead of ending as if the edit had been
// stored.
TEST_F(SaveIntegrityTest, anUpdateThatFindsNoRowFailsTheSaveAndKeepsTheEdits)
{
    struct Case
    {
        const char *name;
        // What another program deletes; %1 the group, %2 its note, %3 the member, %4 its picture.
        const char *deletion;
        // The pair belongs together: edit sets a name to "renamed" somewhere in the tree, and
        // edited reads the same name back after the failed save.
        std::function<void(NamedGroupRecord &)> edit;
        std::function<QString(const NamedGroupRecord &)> edited;
    };
    const std::vector<Case> cases {
        { "the record itself", "DELETE FROM named_group_record WHERE id = %1",
            [](NamedGroupRecord &g) { g.setName(QStringLiteral("renamed")); },
            [](const NamedGroupRecord &g) { return *g.getName(); } },
        { "its note", "DELETE FROM lookup_item WHERE id = %2",
            [](NamedGroupRecord &g) { g.getLookupItem()->setName(QStringLiteral("renamed")); },
            [](const NamedGroupRecord &g) { return *g.getLookupItem()->getName(); } },
        { "a member", "DELETE FROM named_lookup_record WHERE id = %3",
            [](NamedGroupRecord &g) {
                g.getLookupRecords()->front()->setName(QStringLiteral("renamed"));
            },
            [](const NamedGroupRecord &g) { return *g.getLookupRecords()->front()->getName(); } },
        { "a member's picture", "DELETE FROM image_record WHERE id = %4",
            [](NamedGroupRecord &g) {
                g.getLookupRecords()->front()->getImage()->setName(QStringLiteral("renamed"));
            },
            [](const NamedGroupRecord &g) {
                return *g.getLookupRecords()->front()->getImage()->getName();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = newGroup();
        ASSERT_EQ(saveAndCommit([&] { groups.save(*db.connection, nullptr, stored); }), "");
        const auto &member = stored->getLookupRecords()->front();
        otherProgram(QString::fromLatin1(c.deletion)
                         .arg(*stored->getId())
                         .arg(*stored->getLookupItem()->getId())
                         .arg(*member->getId())
                         .arg(*member->getImage()->getId())
                         .toUtf8()
                         .constData());
        // Taken after the other program's deletion, so the comparison below is about the failed
        // save alone.
        const QByteArray before = fileBytes();
        auto edited = stored->copy();
        c.edit(*edited);
        // A second copy, made after the edit, records the ids and fields as they were when the
        // save began.
        const auto keptIds = edited->copy();

        // An empty string would mean that the save committed; the exact message shows that it
        // failed because of the missing row and not for some other reason.
        EXPECT_EQ(saveAndCommit([&] { groups.save(*db.connection, stored, edited); }),
            RowCount::RECORD_GONE);

        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(c.edited(*edited), QStringLiteral("renamed"));
        // The failed save must not have changed any compared field of the working record, or a
        // second attempt would start from a different state.
        EXPECT_TRUE(edited->deepEquals(keptIds.get()));
    }
}

// Here the statements of the save succeed or are still held back, and the trouble comes with the
// commit. By then ids have been handed to the new records, so they must be taken back, or the next
// save would treat the records as stored.
TEST_F(SaveIntegrityTest, aCommitThatFailsTakesBackTheIdsItHandedOut)
{
    struct Case
    {
        // The fault is set up by the outer function and undone by the one it returns, so that a
        // case keeps both halves together.
        const char *name;
        // Sets the fault up before the save; returns what lifts it again.
        std::function<std::function<void()>(NamedGroupRecord &)> fault;
    };
    const std::vector<Case> cases {
        { "a reference still missing at the end",
            [](NamedGroupRecord &group) -> std::function<void()> {
                // No row has this id. The insert is accepted all the same, and the missing
                // reference is found at the commit.
                auto missing = std::make_shared<FlaggedLookupB>();
                missing->setId(999);
                group.setFlaggedLookup(missing);
                // Holds the group by reference, which is fine as long as it is called while the
                // group of the same round exists.
                return [&group] { group.setFlaggedLookup(nullptr); };
            } },
        { "a file that may not grow",
            [this](NamedGroupRecord &) -> std::function<void()> {
                // Rows go to the journal only at the commit; let it grow no more.
                db.count("composite_record");
                rlimit limit {};
                getrlimit(RLIMIT_FSIZE, &limit);
                const rlimit before = limit;
                // Lowers the soft limit and leaves the hard one, so the process may raise it again
                // afterwards. Writes beyond byte 512 of a file then fail.
                limit.rlim_cur = 512;
                // By default this signal ends the process. Ignored, it lets the write return an
                // error that SQLite can report.
                std::signal(SIGXFSZ, SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &limit);
                // The old limit is captured by value because the local variable is gone by the
                // time the fault is lifted.
                return [before] {
                    setrlimit(RLIMIT_FSIZE, &before);
                    std::signal(SIGXFSZ, SIG_DFL);
                };
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the fault is set up, since fileBytes closes and reopens the connection and
        // would disturb it.
        const QByteArray before = fileBytes();
        auto group = newGroup();
        const auto lift = c.fault(*group);

        const std::string message
            = saveAndCommit([&] { groups.save(*db.connection, nullptr, group); });
        // The size limit holds for the whole process, so it is lifted before the checks below
        // touch a file again.
        lift();

        // The two faults give different messages, so the test asks only that there is one.
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(fileBytes(), before);
        // The whole tree is checked, from the group down to the member's picture, because each of
        // its inserts hands out an id of its own.
        const auto &member = group->getLookupRecords()->front();
        EXPECT_FALSE(group->getId());
        EXPECT_FALSE(group->getLookupItem()->getId());
        EXPECT_FALSE(member->getId());
        EXPECT_FALSE(member->getParentId());
        EXPECT_FALSE(member->getImage()->getId());

        // The same records save once the fault is gone.
        EXPECT_EQ(saveAndCommit([&] { groups.save(*db.connection, nullptr, group); }), "");
        // Counts by the group's new id, which shows that the member was inserted under the id of
        // this attempt and not under a lost one.
        EXPECT_EQ(
            db.count("named_lookup_record", QStringLiteral("parent_id = ?"), { *group->getId() }),
            1);
        // Removes what this case saved, so the next one begins without groups, members, pictures
        // or notes.
        otherProgram("DELETE FROM named_lookup_record; DELETE FROM named_group_record; "
                     "DELETE FROM image_record; DELETE FROM lookup_item");
    }
    test::expectSound(*db.connection);
}

// Extends the checks to a whole entry with its child lists. An entry is saved through the same
// saveAndCommit and loaded again through the registry.
class EntrySaveTest : public SaveIntegrityTest
{
protected:
    // Returns the entry as loaded from the database, not the one passed in. The passed one
    // receives its id in the save, and that id is what the load uses.
    std::shared_ptr<EntryRecord> stored(std::shared_ptr<EntryRecord> entry)
    {
        EXPECT_EQ(saveAndCommit([&] { entries.save(*db.connection, nullptr, entry); }), "");
        return entries.load(*db.connection, *entry->getId(), registry);
    }

    // Declared before the registry, which is constructed from it and is destroyed first.
    platform::EventAdmin events;
    RecordRegistry registry { events };
    const ChildCollectionSync entries {};
};

// Deleting a link record while a measure still refers to it breaks the reference for a moment.
// What counts is the state at the commit, so the save may delete the link before or after it
// updates the measure.
TEST_F(EntrySaveTest, anEditThatEndsConsistentIsSavedWhateverTheOrderOfItsStatements)
{
    auto first = std::make_shared<PositionedLinkRecord>();
    first->setName(QStringLiteral("first"));
    auto second = std::make_shared<PositionedLinkRecord>();
    second->setName(QStringLiteral("second"));
    auto measure = std::make_shared<EntryMeasureItem>();
    measure->setText(QStringLiteral("measure"));
    measure->setFirstLink(first);
    auto entry = std::make_shared<EntryRecord>();
    entry->setLinkRecords(listOf({ first, second }));
    entry->setMeasureItems(listOf({ measure }));
    const auto before = stored(entry);

    // The measure moves to the second link record, and the first goes.
    auto edited = before->copy();
    // Taken from the copy before the erase, while the second link is still at index 1; afterwards
    // it would be at 0.
    const auto kept = edited->getLinkRecords()->at(1);
    edited->getLinkRecords()->erase(edited->getLinkRecords()->begin());
    edited->getMeasureItems()->front()->setFirstLink(kept);
    EXPECT_EQ(saveAndCommit([&] { entries.save(*db.connection, before, edited); }), "");

    EXPECT_EQ(db.count("positioned_link_record"), 1);
    // Both halves of the edit must be there: one link is left, and the measure refers to that one.
    EXPECT_EQ(
        db.count("entry_measure_item", QStringLiteral("first_link_id = ?"), { *kept->getId() }), 1);
    test::expectSound(*db.connection);
}

TEST_F(EntrySaveTest, aStoredChildLackingItsRequiredTextCanBeGivenOne)
{
    auto labelled = std::make_shared<EntryLabelledDateItem>();
    labelled->setText(QStringLiteral("label"));
    auto entry = std::make_shared<EntryRecord>();
    entry->setLabelledDateItems(listOf({ labelled }));
    // The returned entry is not used, because it was read before the text is removed below.
    stored(entry);
    otherProgram("UPDATE entry_labelled_date_item SET text = NULL");
    const auto before = entries.load(*db.connection, *entry->getId(), registry);
    // Makes sure the load accepts a row without its required text, since otherwise there would be
    // nothing to repair.
    ASSERT_FALSE(before->getLabelledDateItems()->front()->getText());

    auto edited = before->copy();
    edited->getLabelledDateItems()->front()->setText(QStringLiteral("given"));
    // The required text is missing on the stored side only, and that must not stop the save that
    // supplies it.
    EXPECT_EQ(saveAndCommit([&] { entries.save(*db.connection, before, edited); }), "");
    EXPECT_EQ(db.count("entry_labelled_date_item", QStringLiteral("text = 'given'")), 1);

    // The edited side is still checked.
    auto textless = edited->copy();
    // The reverse edit, from "given" to no text, has to fail.
    textless->getLabelledDateItems()->front()->setText(std::nullopt);
    EXPECT_FALSE(saveAndCommit([&] { entries.save(*db.connection, edited, textless); }).empty());
}

// A link may or may not have a number, so the save needs another way to find a link that has none.
// Renumbering, changing a value and deleting are done in one unit, while a similar link of another
// profile must survive.
TEST_F(SaveIntegrityTest, aRecordLinkWritesOnlyItsOwnRowWithOrWithoutANumber)
{
    const LinkedValueChangeDao links {};
    const int32_t profile = db.insertRow("detail_profile_record");
    const int32_t other = db.insertRow("detail_profile_record");
    auto link = [&](std::optional<int32_t> number, float value) {
        auto record = std::make_shared<RecordLink>();
        record->setId(number);
        auto linked = std::make_shared<DetailProfileRecord>();
        // Each link gets a target of its own, so links without a number still differ within one
        // profile.
        linked->setId(db.insertRow("detail_profile_record"));
        record->setLinkedRecord(linked);
        record->setValue(value);
        return record;
    };
    auto numbered = link(1, 1.0f);
    auto plain = link(std::nullopt, 2.0f);
    auto gone = link(std::nullopt, 3.0f);
    // Same target, same value and no number: this copy differs from the deleted link in its owner
    // alone, so a DELETE that ignored the profile would remove it too.
    auto theirs = gone->copy();
    ASSERT_EQ(saveAndCommit([&] {
        for (const auto &l : { numbered, plain, gone })
            links.save(*db.connection, profile, nullptr, l);
        links.save(*db.connection, other, nullptr, theirs);
    }),
        "");

    auto renumbered = numbered->copy();
    // The old number 1 is known only from the stored side; a search by the edited side's 2 would
    // find no row.
    renumbered->setId(2);
    auto revalued = plain->copy();
    revalued->setValue(4.0f);
    EXPECT_EQ(saveAndCommit([&] {
        links.save(*db.connection, profile, numbered, renumbered);
        links.save(*db.connection, profile, plain, revalued);
        links.save(*db.connection, profile, gone, nullptr);
    }),
        "");

    const auto mine = links.list(*db.connection, profile);
    ASSERT_EQ(mine->size(), 2u);
    // The renumbered link comes first and the one without a number second. Three links were saved
    // and one deleted, which leaves these two.
    EXPECT_TRUE(mine->at(0)->fieldsEqual(renumbered.get()));
    EXPECT_TRUE(mine->at(1)->fieldsEqual(revalued.get()));
    const auto theirList = links.list(*db.connection, other);
    ASSERT_EQ(theirList->size(), 1u);
    EXPECT_TRUE(theirList->front()->fieldsEqual(theirs.get()));

    // A link without its linked record could never be found again.
    auto loose = link(3, 5.0f);
    loose->setLinkedRecord(nullptr);
    EXPECT_THROW(links.save(*db.connection, profile, nullptr, loose), platform::NullValueError);
}

} // namespace
} // namespace quillmere
