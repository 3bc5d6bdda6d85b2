/*
 * Runs the profile DAO against a test database with an empty schema, checking inserts, loads,
 * listings, edits and deletes through the rows and statements they leave behind. The fixture opens
 * one connection per test, and a helper builds a filled-in profile whose two parts are already
 * stored. The tests then insert that profile, load it back and compare. After each test the
 * fixture checks that the database is still sound, so a test that breaks a key on purpose has to
 * roll back first.
 */
#include "core/RecordDaoConstants.h"
#include "core/TestDatabase.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class RecordStoreDaoTest : public ::testing::Test
{
protected:
    // The initializers rely on the order in which the members are declared: db, then handle, then
    // connection. Destruction runs the other way, so the connection is released before the handle
    // and the database it came from.
    RecordStoreDaoTest()
        : handle(db.emptySchema())
        , connection(handle->openConnection())
    { }
    // The destructor body runs before the members are destroyed, so the connection is still open
    // for this check.
    ~RecordStoreDaoTest() override { test::expectSound(*connection); }

    // Returns a profile that is not inserted yet, though its note and picture are, so
    // insertProfile finds parts that already have rows. The plain values differ from one another
    // so that two swapped columns would show up in a comparison.
    std::shared_ptr<TextProfileRecord> fullRecord()
    {
        auto r = std::make_shared<TextProfileRecord>();
        r->setName(QStringLiteral("D'Artagnan — Δ"));
        r->setSecondText(QStringLiteral("second"));
        r->setFirstNumber(11);
        r->setSecondNumber(12);
        r->setThirdText(QStringLiteral("3"));
        r->setFourthText(QStringLiteral("4"));
        r->setFifthText(QStringLiteral("5"));
        r->setSixthText(QStringLiteral("6"));
        r->setSeventhText(QStringLiteral("7"));
        r->setEighthText(QStringLiteral("8"));
        r->setThirdNumber(13);
        r->setFourthNumber(14);
        r->setFirstAmount(1.25);
        r->setSecondAmount(-0.1);
        r->setFirstFlag(true);
        r->setSecondFlag(false);
        r->setNinthText(QStringLiteral("9"));
        r->setFifthNumber(15);
        r->setThirdFlag(true);
        auto note = std::make_shared<LookupItem>();
        note->setName(QStringLiteral("note"));
        daos.LOOKUP_ITEM_DAO.insert(*connection, *note);
        r->setFirstPart(note);
        auto picture = std::make_shared<ImageRecord>();
        picture->setScaledImageData(QByteArray("scaled"));
        picture->setImageData(QByteArray("file"));
        daos.STATEMENT_CACHE_DAO.insert(*connection, *picture);
        // The file bytes go into the insert and are then dropped from the object, so the record
        // that is later compared with a loaded one holds just the scaled bytes.
        picture->setImageData(std::nullopt);
        r->setSecondPart(picture);
        return r;
    }

    test::TestDatabase db;
    std::unique_ptr<DataAccessHandle> handle;
    std::shared_ptr<ResultRowReader> connection;
    const RecordDaoConstants &daos = RecordDaoConstants::get();
    const RecordStoreDao &dao = daos.RECORD_STORE_DAO;
};

TEST_F(RecordStoreDaoTest, roundTripsAProfileWithItsParts)
{
    EXPECT_TRUE(dao.findProfiles(*connection, std::nullopt)->empty());
    auto record = fullRecord();
    dao.insertProfile(*connection, *record);
    ASSERT_TRUE(record->getId().has_value());
    const auto loaded = dao.findById(*connection, record->getId());
    EXPECT_TRUE(loaded->deepEquals(record.get())) << loaded->toString().toStdString();

    auto listed = dao.findProfiles(*connection, std::nullopt);
    ASSERT_EQ(listed->size(), 1u);
    // The listing fills the profile's own fields but not the parts' contents: the first part is
    // there, yet its name is unset although "note" was stored. findById loads the parts as well,
    // hence deepEquals above and fieldsEqual here.
    EXPECT_TRUE((*listed)[0]->fieldsEqual(record.get()));
    EXPECT_EQ((*listed)[0]->getFirstPart()->getName(), std::nullopt);
    EXPECT_EQ(dao.findProfiles(*connection, record->getName())->size(), 1u);
    EXPECT_TRUE(dao.findProfiles(*connection, QStringLiteral("other"))->empty());
    EXPECT_THROW(dao.findById(*connection, 999), std::out_of_range);

    dao.deleteWithParts(*connection, *loaded);
    // Deleting the profile has to take the note and the picture along, so the three tables each
    // end with no rows.
    for (const char *table : { "text_profile_record", "lookup_item", "image_record" }) {
        auto rows = connection->executeQuery(
            QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        rows.next();
        EXPECT_EQ(rows.getInt(1), 0) << table;
    }
}

TEST_F(RecordStoreDaoTest, nullColumnsFollowTheirRules)
{
    for (int n = 0; n < 5; ++n) {
        LookupItem item;
        daos.LOOKUP_ITEM_DAO.insert(*connection, item);
    }
    // Deferring the key check until commit lets the next insert store a first_part_id of 0. The
    // rollback at the end discards these rows before that check comes due.
    connection->executeText(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    connection->executeUpdate(QStringLiteral(
        "INSERT INTO text_profile_record (id, first_part_id, second_part_id) VALUES (1, 0, NULL)"));
    connection->executeUpdate(
        QStringLiteral("INSERT INTO text_profile_record (id, first_part_id) VALUES (2, 5)"));
    const auto list = dao.findProfiles(*connection, std::nullopt);
    ASSERT_EQ(list->size(), 2u);
    const TextProfileRecord defaults;
    // NULL columns do not share one rule: the first number reads as 0, the third flag as false,
    // the second number and first flag keep the value of a fresh record, and the name stays unset.
    // A part id of 0 gives no part, just as NULL does.
    const auto &bare = (*list)[0];
    EXPECT_EQ(bare->getFirstNumber(), 0);
    EXPECT_EQ(bare->getSecondNumber(), defaults.getSecondNumber());
    EXPECT_EQ(bare->getFirstFlag(), defaults.getFirstFlag());
    EXPECT_EQ(bare->getThirdFlag(), false);
    EXPECT_EQ(bare->getName(), std::nullopt);
    EXPECT_EQ(bare->getFirstPart(), nullptr);
    EXPECT_EQ(bare->getSecondPart(), nullptr);
    ASSERT_NE((*list)[1]->getFirstPart(), nullptr);
    EXPECT_EQ((*list)[1]->getFirstPart()->getId(), 5);
    connection->rollback();
}

TEST_F(RecordStoreDaoTest, saveWritesTheDifference)
{
    auto record = fullRecord();
    dao.insertProfile(*connection, *record);
    const auto stored = dao.findById(*connection, record->getId());
    // Recording starts after the insert and the load, so db.executed starts with the statements of
    // the saves below.
    db.record(*connection);

    auto edited = stored->copy();
    dao.save(*connection, *stored, *edited);
    EXPECT_TRUE(db.executed.isEmpty());

    // A changed text and a dropped note: the row first, then the note's row goes.
    edited->setNinthText(QStringLiteral("changed"));
    edited->setFirstPart(nullptr);
    dao.save(*connection, *stored, *edited);
    ASSERT_EQ(db.executed.size(), 2);
    EXPECT_TRUE(db.executed[0].startsWith(QLatin1String("UPDATE text_profile_record")));
    // Deleting the note first would leave the profile's first_part_id pointing at a missing row.
    EXPECT_TRUE(db.executed[1].startsWith(QLatin1String("DELETE FROM lookup_item")));
    const auto reloaded = dao.findById(*connection, record->getId());
    EXPECT_TRUE(reloaded->deepEquals(edited.get()));
    EXPECT_EQ(dao.update(*connection, TextProfileRecord()), 0);
}

} // namespace
} // namespace quillmere
