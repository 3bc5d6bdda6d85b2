/*
 * Runs the schema upgrade on real database files and checks which version texts it accepts, which
 * statements each stored version leads to, and what a refused or failed upgrade leaves behind. The
 * tests build an older-release database, open it through a DataAccessHandle and call upgradeSchema
 * on that connection. Results are compared as a text dump of the schema and chosen rows, as a hash
 * of the file, or through the statements that TestDatabase records. Recording starts after the
 * set-up, so the counts cover the upgrade alone.
 */
#include "core/SchemaVersionUpgrade.h"
#include "core/ConstantTextBuilder.h"
#include "core/DataAccessHandle.h"
#include "core/NewDatabase.h"
#include "core/OlderReleaseDatabase.h"
#include "core/StoredTextDao.h"
#include "core/TestDatabase.h"
#include "platform/base/Errors.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quillmere {
namespace {

using test::TestDatabase;

// Every table's columns (name, declared type, constraints) and the rows of the
// tables the upgrade touches, as one text to compare databases by.
QString shapeAndRows(ResultRowReader &connection)
{
    // The order is fixed so that equal databases give equal texts: tables by name, columns by
    // position, rows by id. Column order counts, so a column that the upgrade appends matches when
    // a new database declares it in the same place.
    QString out;
    QStringList tables;
    {
        // The names are collected first, so that this result is finished before the queries for
        // the single tables begin.
        auto rows = connection.executeQuery(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"));
        while (rows.next())
            tables << *rows.getText(1);
    }
    for (const QString &table : tables) {
        out += table + QLatin1Char('\n');
        auto columns = connection.executeQuery(
            QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                           "FROM pragma_table_info(?) ORDER BY cid"),
            { table });
        // A null, such as the default of a column that has none, is written as "-" so that each
        // column still yields five fields.
        while (columns.next())
            for (int c = 1; c <= 5; ++c)
                out += QLatin1Char(' ') + columns.getText(c).value_or(QStringLiteral("-"));
        out += QLatin1Char('\n');
    }
    // sqlite_sequence is compared because it decides which ids AUTOINCREMENT hands out next.
    // Indexes with a null sql are those SQLite makes itself for UNIQUE and PRIMARY KEY; the others
    // are compared by their stored text, so even different spacing shows up as a difference.
    for (const char *query :
        { "SELECT * FROM lookup_group ORDER BY id", "SELECT * FROM flagged_lookup_b ORDER BY id",
            "SELECT name, seq FROM sqlite_sequence ORDER BY name",
            "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL "
            "ORDER BY name" }) {
        auto rows = connection.executeQuery(QLatin1String(query));
        while (rows.next()) {
            for (int c = 1; c <= rows.columnCount(); ++c)
                out += QLatin1Char(' ') + rows.getText(c).value_or(QStringLiteral("-"));
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString storedVersion(ResultRowReader &connection)
{
    auto rows = connection.executeQuery(QStringLiteral("SELECT version FROM schema_version"));
    // EXPECT is used because the ASSERT macros work only in functions that return void. A missing
    // row is reported, but the function goes on.
    EXPECT_TRUE(rows.next());
    return rows.getText(1).value_or(QString());
}

QByteArray fileHash(const QString &location)
{
    // Hashing the bytes shows any change to the file, not just one in the tables that shapeAndRows
    // reads. It covers this one file, so callers shut down or close their connection first.
    QFile file(ResultRowReader::databaseFile(location));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST(SchemaVersionUpgradeTest, versionNumbersCombineTheFirstThreeNumbers)
{
    // The second and third numbers take three decimal digits each: 12.345.678 gives 12 * 1000000 +
    // 345 * 1000 + 678 = 12345678. A fourth number is ignored, and signs and leading zeros are
    // accepted, so "+1.-0.01" counts as 1.0.1.
    const std::pair<const char *, int64_t> cases[] = {
        { "1.0.0", 1000000 },
        { "1.0.1", 1000001 },
        { "1.0.1.9", 1000001 },
        { "0.999.999", 999999 },
        { "12.345.678", 12345678 },
        { "+1.-0.01", 1000001 },
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(SchemaVersionUpgrade::versionNumber(QLatin1String(text)), number) << text;
    // Too few numbers and a part that is no number fail with different error types. Blanks are not
    // trimmed, so the part " 0" is no number either.
    EXPECT_THROW(SchemaVersionUpgrade::versionNumber(QStringLiteral("1.0")), std::out_of_range);
    EXPECT_THROW(
        SchemaVersionUpgrade::versionNumber(QStringLiteral("1.x.0")), platform::NumberFormatError);
    EXPECT_THROW(
        SchemaVersionUpgrade::versionNumber(QStringLiteral("1. 0.0")), platform::NumberFormatError);
}

TEST(SchemaVersionUpgradeTest, anOlderReleaseIsUpgradedOnceToTheShapeOfANewDatabase)
{
    TestDatabase db;
    QString expected;
    {
        // The expected text comes from what NewDatabase creates, not from a hand-written list. A
        // schema change made there without a matching upgrade step therefore fails this test.
        DataAccessHandle fresh(db.location(QStringLiteral("fresh")), db.properties());
        NewDatabase::create(fresh);
        expected = shapeAndRows(*fresh.openConnection());
    }
    test::createOlderRelease(db.location(), db.properties());

    DataAccessHandle handle(db.location(), db.properties());
    auto connection = handle.openConnection();
    // Without this check the test could pass for nothing, if the older database already had the
    // new shape.
    ASSERT_NE(shapeAndRows(*connection), expected);
    SchemaVersionUpgrade().upgradeSchema(*connection);

    // Committed: a new connection sees the upgraded database.
    connection->closeConnection();
    connection = handle.openConnection();
    EXPECT_EQ(shapeAndRows(*connection), expected);
    EXPECT_EQ(storedVersion(*connection), QLatin1String(SchemaVersionUpgrade::releaseVersion()));
    test::expectSound(*connection);

    // The next start reads the version and writes nothing.
    db.record(*connection);
    SchemaVersionUpgrade().upgradeSchema(*connection);
    EXPECT_EQ(db.dataStatements(),
        QStringList { QStringLiteral("SELECT version FROM schema_version WHERE id = 1") });
    EXPECT_FALSE(db.executed.contains(QStringLiteral("COMMIT")));
}

TEST(SchemaVersionUpgradeTest, whatRunsDependsOnTheStoredVersion)
{
    struct Case
    {
        const char *stored;
        bool upgraded; // what 1.0.1 added
        bool indexed; // the owner indexes of 1.0.2
        bool versionWritten;
    };
    const Case cases[] = {
        { "0.9.12", true, true, true },
        { "1.0.0", true, true, true },
        { "1.0.0.99", true, true, true },
        { "1.0.1", false, true, true },
        { "1.0.1.5", false, true, true },
        { "1.0.2", false, false, false },
        { "1.0.2.7", false, false, false },
    };
    // The count is taken from the statement list itself, so adding an owner index does not break
    // the sums below.
    const int indexes = int(ConstantTextBuilder::ownerIndexStatements().size());
    for (const Case &c : cases) {
        TestDatabase db;
        test::createOlderRelease(db.location(), db.properties(), QLatin1String(c.stored));
        DataAccessHandle handle(db.location(), db.properties());
        const auto connection = handle.openConnection();
        db.record(*connection);
        SchemaVersionUpgrade().upgradeSchema(*connection);
        const QStringList statements = db.dataStatements();
        // The leading 1 is the version query. From 1.0.0 the total is 1 + 6 + indexes + 2, from
        // 1.0.1 it is 1 + indexes + 2, and from 1.0.2 just 1. COMMIT is no part of this sum and is
        // counted separately.
        EXPECT_EQ(statements.size(),
            1 + (c.upgraded ? 6 : 0) + (c.indexed ? indexes : 0) + (c.versionWritten ? 2 : 0))
            << c.stored;
        // One COMMIT covers both steps, so an upgrade from 1.0.0 never stops for good at a
        // half-way version.
        EXPECT_EQ(db.executed.count(QStringLiteral("COMMIT")), c.versionWritten ? 1 : 0)
            << c.stored;
        EXPECT_EQ(storedVersion(*connection),
            c.versionWritten ? QLatin1String(SchemaVersionUpgrade::releaseVersion())
                             : QLatin1String(c.stored));
        // The installed version that the update check reads follows the schema's.
        if (c.versionWritten) {
            EXPECT_EQ(StoredTextDao().readStoredText(*connection),
                QLatin1String(SchemaVersionUpgrade::releaseVersion()))
                << c.stored;
        }
    }
}

TEST(SchemaVersionUpgradeTest, aNewerOrUnreadableVersionIsRefusedWithoutWriting)
{
    struct Case
    {
        const char *stored; // nullptr: the version row is missing
        const char *error;
    };
    const Case cases[] = {
        { "1.0.3", "newer" },
        { "2.0.0", "newer" },
        { "1.0", "malformed" },
        { "1.0.x", "malformed" },
        { nullptr, "missing" },
    };
    for (const Case &c : cases) {
        TestDatabase db;
        test::createOlderRelease(db.location(), db.properties());
        {
            // The set-up has a handle of its own, which is shut down before the first hash is
            // taken. Anything it wrote later would look like a write by the refused upgrade.
            DataAccessHandle handle(db.location(), db.properties());
            const auto connection = handle.openConnection();
            if (c.stored)
                connection->executeUpdate(QStringLiteral("UPDATE schema_version SET version = ?"),
                    { QString::fromLatin1(c.stored) });
            else
                connection->executeUpdate(QStringLiteral("DELETE FROM schema_version"));
            connection->shutdown();
        }
        const QByteArray before = fileHash(db.location());

        DataAccessHandle handle(db.location(), db.properties());
        const auto connection = handle.openConnection();
        db.record(*connection);
        const SchemaVersionUpgrade upgrade;
        const std::string error = c.error;
        // The message has to name the stored version, which EXPECT_THROW cannot check, hence the
        // try block. ADD_FAILURE reports the case where nothing is thrown.
        if (error == "newer") {
            try {
                upgrade.upgradeSchema(*connection);
                ADD_FAILURE() << c.stored;
            } catch (const platform::IllegalStateError &e) {
                EXPECT_TRUE(e.message().contains(QLatin1String(c.stored))) << e.what();
                EXPECT_TRUE(e.message().contains(QStringLiteral("newer release"))) << e.what();
            }
        } else if (error == "malformed") {
            // The error type is left open because the two malformed texts differ: "1.0" has too
            // few numbers, while "1.0.x" has a part that is no number.
            EXPECT_ANY_THROW(upgrade.upgradeSchema(*connection)) << c.stored;
        } else {
            EXPECT_THROW(upgrade.upgradeSchema(*connection), platform::NullValueError);
        }
        // The one statement allowed is the query that reads the version; the refusal must come
        // before anything else runs.
        EXPECT_EQ(db.dataStatements().size(), 1) << (c.stored ? c.stored : "no row");
        connection->closeConnection();
        EXPECT_EQ(fileHash(db.location()), before) << (c.stored ? c.stored : "no row");
    }
}

TEST(SchemaVersionUpgradeTest, aFailingStatementLeavesTheOlderDatabaseAsItWas)
{
    TestDatabase db;
    test::createOlderRelease(db.location(), db.properties());
    DataAccessHandle handle(db.location(), db.properties());
    auto connection = handle.openConnection();
    const QString before = shapeAndRows(*connection);
    int executed = 0;
    // Throwing from the recorder stands in for a failing database. By the fifth statement the
    // table and both columns have been added, so the comparison below shows that schema changes
    // are taken back along with rows. The test for exactly 5 lets later statements, such as those
    // of a rollback, pass.
    connection->setStatementRecorder([&](StatementEvent event, const QString &) {
        // The version query, the table and both columns pass; the entry fails.
        if (event == StatementEvent::Executed && ++executed == 5)
            throw platform::SqlError(QStringLiteral("disk gone"));
    });
    EXPECT_THROW(SchemaVersionUpgrade().upgradeSchema(*connection), platform::SqlError);
    connection->closeConnection();

    connection = handle.openConnection();
    EXPECT_EQ(shapeAndRows(*connection), before);
    EXPECT_EQ(storedVersion(*connection), QStringLiteral("1.0.0"));
}

} // namespace
} // namespace quillmere
