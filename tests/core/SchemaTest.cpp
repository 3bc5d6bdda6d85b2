/*
 * Creates databases and checks what they contain: the schema statements, the built-in rows, the
 * version, and the clean-up after a creation that fails part way. Statements are observed through
 * a recorder on the connection, while stored contents are read back with queries. The last two
 * tests check the built-in tables in memory, and then compare the stored groups and members with
 * them. Exact row counts tie the tests together, so a changed built-in row usually means changing
 * numbers in several places.
 */
#include "core/ConstantTextBuilder.h"
#include "core/DataAccessHandle.h"
#include "core/NewDatabase.h"
#include "core/SchemaVersionUpgrade.h"
#include "core/StoredTextDao.h"
#include "core/StringPairTable.h"
#include "core/TestDatabase.h"
#include "platform/base/Errors.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::TestDatabase;

// Returns the first column of the first row; columns count from 1. The result of next() is not
// looked at, so the query must yield a row, as COUNT(*) does.
int count(ResultRowReader &connection, const QString &query)
{
    auto rows = connection.executeQuery(query);
    rows.next();
    return rows.getInt(1);
}

TEST(SchemaTest, aNewDatabaseHoldsTheSchemaTheVersionAndTheBuiltInRows)
{
    TestDatabase db;
    DataAccessHandle handle(db.location(), db.properties());
    // The recorder has to be on the handle's connection before create runs, or the first
    // statements would be missed.
    db.record(*handle.openConnection());
    NewDatabase::create(handle);

    // Schema first, then the rows, each statement once, then one commit.
    const QStringList statements = db.dataStatements();
    const auto &schema = ConstantTextBuilder::statements();
    ASSERT_GT(statements.size(), int(schema.size()));
    EXPECT_EQ(statements.first(), QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    for (std::size_t i = 0; i < schema.size(); ++i)
        EXPECT_EQ(statements[int(i) + 1], QLatin1String(schema[i]));
    EXPECT_EQ(statements.size(), 1 + int(schema.size()) + 1 + 837);
    EXPECT_EQ(db.executed.count(QStringLiteral("COMMIT")), 1);

    // Reopened from the file: every row committed, keys satisfied.
    handle.openConnection()->closeConnection();
    // Closing first makes the handle open a new connection, so the counts below come from what was
    // committed, not from the state of the one that wrote it.
    const auto connection = handle.openConnection();
    const std::pair<const char *, int> tables[] = {
        { "lookup_group", 201 },
        { "lookup_group_member", 271 },
        { "flagged_lookup_g", 0 },
        { "stored_text", 1 },
        { "flagged_lookup_a", 18 },
        { "flagged_lookup_b", 1 },
        { "flagged_lookup_c", 10 },
        { "simple_lookup_a", 11 },
        { "flagged_lookup_d", 14 },
        { "flagged_lookup_e", 1 },
        { "simple_lookup_b", 11 },
        { "coded_flagged_lookup", 22 },
        { "flagged_lookup_f", 276 },
        { "schema_version", 1 },
        { "entry_record", 0 },
    };
    for (const auto &[table, rows] : tables)
        EXPECT_EQ(
            count(*connection, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)),
            rows)
            << table;
    // Each schema statement makes either one table or one index, so the two counts add up to the
    // number of statements. SQLite's own tables are left out by name, and the indexes it creates
    // for constraints by their NULL sql.
    EXPECT_EQ(count(*connection,
                  QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite_%'"))
            + count(*connection,
                QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'index' "
                               "AND sql IS NOT NULL")),
        int(schema.size()));
    auto version = connection->executeQuery(QStringLiteral("SELECT version FROM schema_version"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.getText(1), QLatin1String(SchemaVersionUpgrade::releaseVersion()));
    version.close();
    // The installed version that the update check compares with the published one.
    EXPECT_EQ(StoredTextDao().readStoredText(*connection),
        QLatin1String(SchemaVersionUpgrade::releaseVersion()));
    test::expectSound(*connection);

    // A member's group is a built-in group; the first member's group is itself.
    auto first = connection->executeQuery(
        QStringLiteral("SELECT number, id FROM lookup_group_member ORDER BY rowid LIMIT 1"));
    ASSERT_TRUE(first.next());
    EXPECT_EQ(first.getInt(1), first.getInt(2));
    first.close();

    // A row that others still use cannot be deleted.
    EXPECT_THROW(connection->executeUpdate(QStringLiteral("DELETE FROM lookup_group WHERE id = 1")),
        platform::SqlError);
    connection->rollback();
}

// A failed creation removes what this run made for the database, and only that.
TEST(SchemaTest, aFailureDuringCreationRemovesOnlyWhatThisRunMade)
{
    // The first pass treats folder and file as made by this run; the second has the file in place
    // beforehand and says so through the flags.
    for (const bool madeNow : { true, false }) {
        TestDatabase db;
        const QString folder = db.path() + QStringLiteral("/fresh");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString location = folder + QStringLiteral("/fresh");
        const QString file = ResultRowReader::databaseFile(location);
        if (!madeNow) {
            // An empty file is a valid SQLite database with no tables, so creation can start from
            // it just as it does from a missing one.
            QFile empty(file);
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        }
        DataAccessHandle handle(location, db.properties());
        int statements = 0;
        handle.openConnection()->setStatementRecorder([&](StatementEvent event, const QString &) {
            // A full creation executes more than 839 statements, so the 300th comes well before
            // the commit. The exception leaves the recorder and passes through create, like a disk
            // error in the middle of the work.
            if (event == StatementEvent::Executed && ++statements == 300)
                throw platform::SqlError(QStringLiteral("disk gone"));
        });
        EXPECT_THROW(NewDatabase::create(handle, { madeNow, madeNow }), platform::SqlError);
        // With madeNow true both file and folder must be gone; with false both must remain.
        EXPECT_EQ(QFile::exists(file), !madeNow) << madeNow;
        EXPECT_EQ(QDir(folder).exists(), !madeNow) << madeNow;
        // The file that was there before is kept, but the statements that ran before the failure
        // must be undone, so it has no schema entries.
        if (!madeNow) {
            ResultRowReader again(location, db.properties());
            auto tables = again.executeQuery(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
            ASSERT_TRUE(tables.next());
            EXPECT_EQ(tables.getInt(1), 0);
        }
    }
}

TEST(SchemaTest, builtInTablesKeepTheirShape)
{
    const StringPairTable table;
    EXPECT_TRUE(table.pairRowsEmpty.isEmpty());
    EXPECT_EQ(table.tripleRows.size(), 271);
    // The groups come in contiguous runs and the moved key closes the table.
    QStringList groups;
    // Adds a group number just when it differs from the previous row's. A group that resumed after
    // another one would be listed twice and fail the comparison.
    for (const QStringList &row : table.tripleRows)
        if (groups.isEmpty() || groups.last() != row[0])
            groups << row[0];
    EXPECT_EQ(groups, QString("1 2 3 4 20 74 80 110 236 45 21 24 64").split(' '));
    EXPECT_EQ(table.tripleRows.last()[1], QStringLiteral("35"));

    // Texts are distinct from each other and from every key.
    QSet<QString> texts;
    // Counts the texts as they are added to the set. The set drops repeats, so its size equals the
    // total only if no text occurs twice.
    int total = 0;
    for (const auto *rows : { &table.pairRowsA, &table.pairRowsB, &table.pairRowsC,
             &table.pairRowsD, &table.pairRowsE, &table.pairRowsF, &table.tripleRows }) {
        // The text is the last column in pair rows and in triple rows alike, which lets one loop
        // serve both shapes.
        for (const QStringList &row : *rows) {
            texts << row.last();
            ++total;
        }
    }
    for (const auto *rows : { &table.singleRowsA, &table.singleRowsB })
        for (const QStringList &row : *rows) {
            texts << row[0];
            ++total;
        }
    EXPECT_EQ(texts.size(), total);
    for (const QStringList &row : table.pairRowsE)
        EXPECT_FALSE(texts.contains(row[0]));
}

TEST(SchemaTest, builtInGroupsAndMembersAreStoredWithTheirRunsKeysAndFlags)
{
    const StringPairTable table;
    QStringList keyList;
    for (const QStringList &row : table.pairRowsE)
        keyList << row[0];
    ASSERT_EQ(keyList.size(), 276);
    // Positions count from 1, so key(1) is keyList[0].
    const auto key = [&keyList](int position) { return keyList[position - 1]; };

    // Members in the order written: runs of one group each, the first group's first
    // member its own group, the keys in key-list order but for three places.
    QStringList groups;
    QList<int> runs;
    QStringList keys;
    // One pass gathers the group numbers, the length of each run and the member keys. A new run
    // starts at 0 and is then raised by the same row that opened it.
    for (const QStringList &row : table.tripleRows) {
        if (groups.isEmpty() || groups.last() != row[0]) {
            groups << row[0];
            runs << 0;
        }
        ++runs.last();
        keys << row[1];
    }
    // Thirteen runs, one for each group, adding up to the 271 member rows.
    EXPECT_EQ(runs, QList<int>({ 45, 6, 34, 13, 8, 19, 22, 26, 50, 13, 9, 10, 16 }));
    QStringList groupKeys;
    for (int position : { 1, 2, 3, 4, 20, 74, 80, 110, 236, 45, 21, 24, 64 })
        groupKeys << key(position);
    EXPECT_EQ(groups, groupKeys);
    ASSERT_EQ(keys.size(), 271);
    EXPECT_EQ(keys.first(), groups.first());
    QStringList expectedKeys;
    // Positions 1 to 272 without 35 and 136 give 270 keys, and key 35 appended after the loop
    // makes 271. At position 132 the list holds 130 keys, so the entry is copied from keys[130]
    // itself; the comparison cannot judge that slot, and the check after it does.
    for (int position = 1; position <= 272; ++position) {
        if (position != 35 && position != 136)
            expectedKeys << (position == 132 ? keys[int(expectedKeys.size())] : key(position));
    }
    expectedKeys << key(35);
    EXPECT_EQ(keys, expectedKeys);
    // The one member whose key is not in the key list stands in the 132nd key's place.
    EXPECT_FALSE(keyList.contains(keys[130]));

    // Stored: each member under its group with both flags set, each group keeping
    // its key twice with both flags set.
    TestDatabase db;
    DataAccessHandle handle(db.location(), db.properties());
    NewDatabase::create(handle);
    const auto connection = handle.openConnection();
    QStringList stored;
    // The flags are part of the filter, so a member stored without one of them would be missing
    // from the result and the lists would differ.
    auto members = connection->executeQuery(QStringLiteral(
        "SELECT number, id FROM lookup_group_member WHERE first_flag = 1 AND second_flag = 1"));
    while (members.next())
        stored << QStringLiteral("%1/%2").arg(members.getInt(1)).arg(members.getInt(2));
    members.close();
    QStringList written;
    for (const QStringList &row : table.tripleRows)
        written << row[0] + QLatin1Char('/') + row[1];
    // The query sets no order, so both lists are sorted before they are compared. A missing, extra
    // or repeated member still shows.
    stored.sort();
    written.sort();
    EXPECT_EQ(stored, written);
    // 201 is also the full row count of lookup_group in the first test, so no group may lack its
    // key or a flag.
    EXPECT_EQ(count(*connection,
                  QStringLiteral("SELECT COUNT(*) FROM lookup_group WHERE built_in_key = id "
                                 "AND first_flag = 1 AND second_flag = 1")),
        201);
}

} // namespace
} // namespace quillmere
