/*
 * Checks how a record with codes, a date and a linked record is written and read back, and which
 * values the DAO refuses. The fixture opens a connection on an empty schema and stores the linked
 * record first; each test then builds its records from one valid template and changes single
 * fields. Raw SQL is used for rows that the DAO itself would not write.
 */
#include "core/RecordDaoConstants.h"
#include "core/TestDatabase.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class NamedCodeRecordDaoTest : public ::testing::Test
{
protected:
    NamedCodeRecordDaoTest()
        : handle(db.emptySchema())
        , connection(handle->openConnection())
    {
        linked->setName(QStringLiteral("linked"));
        // The insert gives the linked record its id, which every record made by record() then
        // refers to.
        daos.FLAGGED_LOOKUP_G_DAO.insert(*connection, *linked);
    }
    ~NamedCodeRecordDaoTest() override { test::expectSound(*connection); }

    // A record with just the required values set; clearing any one of them makes insert throw.
    NamedCodeRecord record() const
    {
        NamedCodeRecord r;
        r.setName(QStringLiteral("Łódź's code"));
        r.setLinkedRecord(linked);
        r.setThirdCode(QChar(u'T'));
        r.setCalendarDate(QDate(2023, 12, 31));
        return r;
    }

    // The order of these three matters: the handle comes from the database and the connection from
    // the handle, and they are destroyed in reverse.
    test::TestDatabase db;
    std::unique_ptr<DataAccessHandle> handle;
    std::shared_ptr<ResultRowReader> connection;
    const RecordDaoConstants &daos = RecordDaoConstants::get();
    const NamedCodeRecordDao &dao = daos.NAMED_CODE_RECORD_DAO;
    std::shared_ptr<FlaggedLookupG> linked = std::make_shared<FlaggedLookupG>();
};

TEST_F(NamedCodeRecordDaoTest, roundTripsWithAbsentValuesAsNull)
{
    NamedCodeRecord sparse = record();
    dao.insert(*connection, sparse);
    NamedCodeRecord full = record();
    full.setFirstCode(QChar(u'A'));
    full.setSecondCode(QChar(u'Ж'));
    full.setNumber(7);
    auto note = std::make_shared<LookupItem>();
    daos.LOOKUP_ITEM_DAO.insert(*connection, *note);
    full.setLookupItem(note);
    dao.insert(*connection, full);

    const auto all = dao.findAll(*connection);
    ASSERT_EQ(all->size(), 2u);
    const auto &readSparse = (*all)[0];
    EXPECT_EQ(readSparse->getId(), sparse.getId());
    EXPECT_EQ(readSparse->getFirstCode(), std::nullopt);
    EXPECT_EQ(readSparse->getSecondCode(), std::nullopt);
    EXPECT_EQ(readSparse->getLookupItem(), nullptr);
    // A number that was never set reads back as 0, unlike the two codes, which read back as
    // absent.
    EXPECT_EQ(readSparse->getNumber(), 0);
    EXPECT_EQ(readSparse->getLinkedRecord()->getId(), linked->getId());
    // The linked record comes back as a stub holding only its id.
    auto expected = full.copy();
    auto stub = std::make_shared<FlaggedLookupG>();
    stub->setId(linked->getId());
    expected->setLinkedRecord(stub);
    EXPECT_TRUE((*all)[1]->deepEquals(expected.get())) << (*all)[1]->toString().toStdString();

    // The update keeps the stored date.
    full.setName(QStringLiteral("renamed"));
    full.setCalendarDate(QDate(2000, 1, 1));
    full.setLookupItem(nullptr);
    EXPECT_EQ(dao.update(*connection, full), 1);
    const auto updated = (*dao.findAll(*connection))[1];
    EXPECT_EQ(updated->getName(), QStringLiteral("renamed"));
    EXPECT_EQ(updated->getCalendarDate(), QDate(2023, 12, 31));
    EXPECT_EQ(updated->getLookupItem(), nullptr);
    EXPECT_EQ(dao.remove(*connection, full), 1);
    EXPECT_EQ(dao.remove(*connection, full), 0);
}

TEST_F(NamedCodeRecordDaoTest, refusesMissingRequiredValuesAndBadCodes)
{
    // Each change is applied to a fresh valid record, so the altered field is the only possible
    // cause of the exception.
    const auto missing = [&](auto change) {
        NamedCodeRecord r = record();
        change(r);
        EXPECT_THROW(dao.insert(*connection, r), platform::NullValueError);
    };
    missing([](NamedCodeRecord &r) { r.setName(std::nullopt); });
    missing([](NamedCodeRecord &r) { r.setLinkedRecord(nullptr); });
    missing([](NamedCodeRecord &r) { r.setThirdCode(std::nullopt); });
    missing([](NamedCodeRecord &r) { r.setCalendarDate(std::nullopt); });
    EXPECT_TRUE(dao.findAll(*connection)->empty());

    // A row with 0 as its linked id still gets a linked record, with id 0.
    connection->executeText(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    // No row has the linked id 0. With the foreign key check deferred to the commit the insert
    // passes, and the rollback at the end removes the row before that check is due.
    connection->executeUpdate(QStringLiteral(
        "INSERT INTO named_code_record (name, linked_record_id, third_code) VALUES ('x', 0, 'Q')"));
    auto rows = dao.findAll(*connection);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->getLinkedRecord()->getId(), 0);
    // The date is required by insert but not on reading: a row without one gives an absent date.
    EXPECT_EQ((*rows)[0]->getCalendarDate(), std::nullopt);
    connection->executeUpdate(QStringLiteral("UPDATE named_code_record SET third_code = ''"));
    EXPECT_THROW(dao.findAll(*connection), std::out_of_range);
    // The third code is required on reading too, so one NULL makes the whole findAll fail.
    connection->executeUpdate(QStringLiteral("UPDATE named_code_record SET third_code = NULL"));
    EXPECT_THROW(dao.findAll(*connection), platform::NullValueError);
    connection->rollback();
}

} // namespace
} // namespace quillmere
