/*
 * Runs one set of checks over eight lookup tables that share a shape, then tests separately the
 * coded lookup, the group members and the stored text, which behave differently. A traits type
 * gives each typed run its DAO, record, table name and the flags its update rewrites, so the
 * shared tests can work out the expected values. The common fixture opens a fresh database and
 * records statements from the start, which lets a test show that a refused write executed nothing.
 */
#include "core/CodedFlaggedLookupDao.h"
#include "core/FlaggedLookupADao.h"
#include "core/FlaggedLookupBDao.h"
#include "core/FlaggedLookupCDao.h"
#include "core/FlaggedLookupDDao.h"
#include "core/FlaggedLookupEDao.h"
#include "core/FlaggedLookupFDao.h"
#include "core/FlaggedLookupGDao.h"
#include "core/LookupGroupDao.h"
#include "core/LookupGroupMemberDao.h"
#include "core/StoredTextDao.h"
#include "core/TestDatabase.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using platform::NullValueError;

// Both kinds of quote and the SQL comment mark would break a statement built by joining text, and
// the accented and Japanese letters show any loss in encoding.
const QString AWKWARD_NAME = QStringLiteral("O'Neill's \"list\" -- Ünïcödé 名前");

// This is a plain class and not a test fixture itself, so the typed and the untyped suites can
// both inherit it beside ::testing::Test.
class LookupDaoFixture
{
protected:
    LookupDaoFixture()
        : handle(db.emptySchema())
        , connection(handle->openConnection())
    {
        db.record(*connection);
    }
    ~LookupDaoFixture() { test::expectSound(*connection); }

    test::TestDatabase db;
    std::unique_ptr<DataAccessHandle> handle;
    std::shared_ptr<ResultRowReader> connection;
};

// Each flagged lookup class, with the flags its update rewrites.
template<typename D, typename R, const char *TABLE, bool UPDATES_FIRST, bool UPDATES_SECOND>
struct Flagged
{
    using Dao = D;
    using Record = R;
    static constexpr const char *table = TABLE;
    // True when update writes the first flag. When false, the flag keeps the value it was inserted
    // with, whatever the record passed to update holds.
    static constexpr bool updatesFirst = UPDATES_FIRST;
    static constexpr bool updatesSecond = UPDATES_SECOND;
};

// A string literal cannot be a template argument, so each table name needs a named array with
// static storage.
constexpr char TABLE_A[] = "flagged_lookup_a";
constexpr char TABLE_B[] = "flagged_lookup_b";
constexpr char TABLE_C[] = "flagged_lookup_c";
constexpr char TABLE_D[] = "flagged_lookup_d";
constexpr char TABLE_E[] = "flagged_lookup_e";
constexpr char TABLE_F[] = "flagged_lookup_f";
constexpr char TABLE_G[] = "flagged_lookup_g";
constexpr char TABLE_GROUP[] = "lookup_group";

template<typename T>
class FlaggedLookupDaoTest : public ::testing::Test, protected LookupDaoFixture
{
};

using FlaggedClasses
    = ::testing::Types<Flagged<FlaggedLookupADao, FlaggedLookupA, TABLE_A, false, true>,
        Flagged<FlaggedLookupBDao, FlaggedLookupB, TABLE_B, false, true>,
        Flagged<FlaggedLookupCDao, FlaggedLookupC, TABLE_C, true, false>,
        Flagged<FlaggedLookupDDao, FlaggedLookupD, TABLE_D, true, false>,
        Flagged<FlaggedLookupEDao, FlaggedLookupE, TABLE_E, true, true>,
        Flagged<FlaggedLookupFDao, FlaggedLookupF, TABLE_F, true, false>,
        Flagged<FlaggedLookupGDao, FlaggedLookupG, TABLE_G, false, true>,
        Flagged<LookupGroupDao, LookupGroup, TABLE_GROUP, false, true>>;
// Each typed test below is compiled and run once for each entry in the list.
TYPED_TEST_SUITE(FlaggedLookupDaoTest, FlaggedClasses);

TYPED_TEST(FlaggedLookupDaoTest, roundTripsItsRecords)
{
    using Record = typename TypeParam::Record;
    const typename TypeParam::Dao dao;
    // The base class depends on the type parameter, so inherited members are found only through
    // this->.
    auto &connection = *this->connection;
    EXPECT_TRUE(dao.findAll(connection)->empty());

    Record record;
    record.setName(AWKWARD_NAME);
    record.setFirstFlag(true);
    record.setSecondFlag(false);
    dao.insert(connection, record);
    ASSERT_TRUE(record.getId().has_value());
    // The flags are left at their initial values. These are not null, since insert accepts them
    // here and throws once they are cleared.
    Record other;
    other.setName(QStringLiteral("second"));
    dao.insert(connection, other);
    EXPECT_EQ(*other.getId(), *record.getId() + 1);

    auto all = dao.findAll(connection);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_TRUE((*all)[0]->deepEquals(&record)) << (*all)[0]->toString().toStdString();
    EXPECT_TRUE((*all)[1]->deepEquals(&other));

    // The update writes the name and only the class's updated flags.
    Record changed = *record.copy();
    // The copy carries the id, which is how update finds the row, and both flags are flipped
    // against the stored true and false.
    changed.setName(QStringLiteral("renamed"));
    changed.setFirstFlag(false);
    changed.setSecondFlag(true);
    EXPECT_EQ(dao.update(connection, changed), 1);
    const auto stored = (*dao.findAll(connection))[0];
    EXPECT_EQ(stored->getName(), QStringLiteral("renamed"));
    // For example, table A updates just the second flag and ends with true and true, table C just
    // the first and ends with false and false, and table E both, ending with false and true.
    EXPECT_EQ(stored->getFirstFlag(), TypeParam::updatesFirst ? false : true);
    EXPECT_EQ(stored->getSecondFlag(), TypeParam::updatesSecond ? true : false);

    // A record without an id, or with an id that has no row, is not an error: the returned row
    // count is 0, so callers have to look at it.
    Record missing;
    missing.setName(QStringLiteral("nowhere"));
    EXPECT_EQ(dao.update(connection, missing), 0);
    EXPECT_EQ(dao.remove(connection, missing), 0);
    missing.setId(999);
    EXPECT_EQ(dao.update(connection, missing), 0);
    // The row has been renamed since, while this record still holds the old name, so removal
    // cannot depend on the name matching.
    EXPECT_EQ(dao.remove(connection, record), 1);
    EXPECT_EQ(dao.findAll(connection)->size(), 1u);

    // Inserting one object twice gives two rows and the second key.
    dao.insert(connection, other);
    // Insert ignores the id the object already has and overwrites it with the new one, so the
    // earlier row can no longer be reached through this object.
    const auto secondKey = other.getId();
    dao.insert(connection, other);
    EXPECT_EQ(*other.getId(), *secondKey + 1);
}

TYPED_TEST(FlaggedLookupDaoTest, nullFlagsReadFalseAndAbsentValuesWriteNothing)
{
    using Record = typename TypeParam::Record;
    const typename TypeParam::Dao dao;
    auto &connection = *this->connection;
    // The row goes in by direct SQL because insert refuses a record without a name.
    connection.executeUpdate(
        QStringLiteral("INSERT INTO %1 (name) VALUES (NULL)").arg(QLatin1String(TypeParam::table)));
    const auto all = dao.findAll(connection);
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ((*all)[0]->getFirstFlag(), false);
    EXPECT_EQ((*all)[0]->getSecondFlag(), false);
    // Null flags turn into false on reading, but a null name stays absent, so such a record cannot
    // be passed to insert again as it is.
    EXPECT_EQ((*all)[0]->getName(), std::nullopt);

    // The count is taken after the setup. If it is unchanged at the end, the three refusals came
    // before any statement ran.
    const auto before = this->db.executed.size();
    Record noName;
    EXPECT_THROW(dao.insert(connection, noName), NullValueError);
    Record noFlag;
    noFlag.setName(QStringLiteral("x"));
    // The flags have to be cleared explicitly, because a new record starts with values in them.
    noFlag.setFirstFlag(std::nullopt);
    noFlag.setSecondFlag(std::nullopt);
    EXPECT_THROW(dao.insert(connection, noFlag), NullValueError);
    EXPECT_THROW(dao.update(connection, noFlag), NullValueError);
    EXPECT_EQ(this->db.executed.size(), before);
}

class OtherLookupDaoTest : public ::testing::Test, protected LookupDaoFixture
{
};

TEST_F(OtherLookupDaoTest, codedLookupStoresTheClassCodeWhateverTheRecordHolds)
{
    const CodedFlaggedLookupDao dao;
    CodedFlaggedLookup record;
    record.setName(AWKWARD_NAME);
    // The record says Z but the row gets C, so the DAO writes its own fixed code and the record's
    // value is ignored.
    record.setCode(QChar(u'Z'));
    record.setFlag(true);
    dao.insert(*connection, record);
    auto stored = (*dao.findAll(*connection))[0];
    EXPECT_EQ(stored->getCode(), QChar(u'C'));
    EXPECT_EQ(stored->getName(), AWKWARD_NAME);
    EXPECT_EQ(stored->getFlag(), true);

    record.setFlag(false);
    record.setName(QStringLiteral("renamed"));
    EXPECT_EQ(dao.update(*connection, record), 1);
    stored = (*dao.findAll(*connection))[0];
    EXPECT_EQ(stored->getFlag(), false);
    EXPECT_EQ(stored->getName(), QStringLiteral("renamed"));
    EXPECT_EQ(dao.remove(*connection, record), 1);

    // An empty code has no first character to read, so this one row makes the whole findAll call
    // throw.
    connection->executeUpdate(
        QStringLiteral("INSERT INTO coded_flagged_lookup (name, code) VALUES ('x', '')"));
    EXPECT_THROW(dao.findAll(*connection), std::out_of_range);
}

TEST_F(OtherLookupDaoTest, groupMemberKeepsItsGroupAndReadsAbsentNumberAsZero)
{
    // The group is stored first, because its id becomes the member's number.
    LookupGroup group;
    group.setName(QStringLiteral("group"));
    LookupGroupDao().insert(*connection, group);

    const LookupGroupMemberDao dao;
    LookupGroupMember member;
    member.setName(AWKWARD_NAME);
    member.setNumber(group.getId());
    member.setFirstFlag(true);
    dao.insert(*connection, member);
    LookupGroupMember loose;
    loose.setName(QStringLiteral("loose"));
    dao.insert(*connection, loose);

    auto all = dao.findAll(*connection);
    ASSERT_EQ(all->size(), 2u);
    EXPECT_TRUE((*all)[0]->deepEquals(&member));
    // An absent number comes back as 0 and not as null, so a reloaded record differs from the one
    // that was inserted.
    EXPECT_EQ((*all)[1]->getNumber(), 0);

    member.setName(QStringLiteral("renamed"));
    member.setFirstFlag(false);
    member.setSecondFlag(false);
    // Clearing the number takes the member out of its group, and it then reads as 0.
    member.setNumber(std::nullopt);
    EXPECT_EQ(dao.update(*connection, member), 1);
    const auto stored = (*dao.findAll(*connection))[0];
    EXPECT_EQ(stored->getName(), QStringLiteral("renamed"));
    EXPECT_EQ(stored->getNumber(), 0);
    // The record passed to update said false, yet the row keeps true: update leaves the first flag
    // of a member alone, so it is fixed at insert.
    EXPECT_EQ(stored->getFirstFlag(), true);
    EXPECT_EQ(stored->getSecondFlag(), false);
    EXPECT_EQ(dao.remove(*connection, member), 1);
}

TEST_F(OtherLookupDaoTest, storedTextIsAbsentUntilWritten)
{
    const StoredTextDao dao;
    EXPECT_EQ(dao.readStoredText(*connection), std::nullopt);
    // Writing returns 1 both when nothing is stored yet and when it replaces a text, so callers
    // need not check first.
    EXPECT_EQ(dao.writeStoredText(*connection, AWKWARD_NAME), 1);
    EXPECT_EQ(dao.readStoredText(*connection), AWKWARD_NAME);
    EXPECT_EQ(dao.writeStoredText(*connection, QStringLiteral("second")), 1);
    EXPECT_EQ(dao.readStoredText(*connection), QStringLiteral("second"));
}

} // namespace
} // namespace quillmere
