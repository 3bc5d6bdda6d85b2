#include "core/DataAccessHandle.h"
#include "core/DatabaseName.h"
#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "core/TestDatabase.h"
#include "core/UnitOfWork.h"
#include "platform/base/Errors.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using platform::SqlError;
using test::TestDatabase;

// Counts on the given connection, so rows it has inserted but not yet committed are included.
int countRows(ResultRowReader &connection, const QString &table)
{
    auto rows = connection.executeQuery(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    rows.next();
    return rows.getInt(1);
}

class ConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection = db.open();
        connection->executeText(
            QStringLiteral("CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)"));
        // Without this commit, the first rollback in a test would take the table away along with
        // the rows.
        connection->commit();
    }

    void TearDown() override
    {
        // Some tests end with the connection closed, and the check needs an open one.
        if (connection && !connection->isClosed())
            test::expectSound(*connection);
    }

    // Returns the number of rows changed, not the new id. Nothing is committed here; that is left
    // to the test.
    int insertItem(const std::optional<QString> &name)
    {
        return connection->executeUpdate(
            QStringLiteral("INSERT INTO item (name) VALUES (?)"), { SqlValues::text(name) });
    }

    // Declared before the connection so that it is destroyed after it, when the database file is
    // no longer open.
    TestDatabase db;
    std::unique_ptr<ResultRowReader> connection;
};

TEST_F(ConnectionTest, opensWithThePragmasAndATransactionAlwaysOpen)
{
    // SQLite reports these settings as text or numbers: 2 for synchronous means FULL, and the busy
    // timeout is in milliseconds.
    const std::pair<const char *, QString> pragmas[] = {
        { "PRAGMA journal_mode", QStringLiteral("wal") },
        { "PRAGMA synchronous", QStringLiteral("2") },
        { "PRAGMA foreign_keys", QStringLiteral("1") },
        { "PRAGMA busy_timeout", QStringLiteral("5000") },
    };
    for (const auto &[pragma, expected] : pragmas) {
        auto rows = connection->executeQuery(QLatin1String(pragma));
        ASSERT_TRUE(rows.next()) << pragma;
        EXPECT_EQ(rows.getText(1), expected) << pragma;
    }
    EXPECT_TRUE(QFile::exists(ResultRowReader::databaseFile(db.location())));

    // Nothing is kept without a commit; after one, it survives a reopening.
    insertItem(QStringLiteral("rolled back"));
    connection->rollback();
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 0);
    insertItem(QStringLiteral("kept"));
    insertItem(QStringLiteral("lost on close"));
    // Covers both inserts since the rollback, so "kept" and "lost on close" stay and only
    // "uncommitted" goes with the close. That makes 2 rows after reconnecting.
    connection->commit();
    insertItem(QStringLiteral("uncommitted"));
    connection->closeConnection();
    EXPECT_TRUE(connection->isClosed());
    connection->connect();
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 2);
}

TEST_F(ConnectionTest, bindsTextsUnchangedAndAbsentAsNull)
{
    const std::optional<QString> texts[] = {
        QStringLiteral("O'Brien's \"quote\"; DROP TABLE item; --"),
        QStringLiteral("Grüße, Ελληνικά, 日本語, 😀"),
        QStringLiteral(""),
        std::optional<QString>(QString()), // present though Qt calls it null
        std::nullopt,
    };
    for (const auto &text : texts)
        EXPECT_EQ(insertItem(text), 1);
    auto rows = connection->executeQuery(QStringLiteral("SELECT name FROM item ORDER BY id"));
    for (const auto &text : texts) {
        ASSERT_TRUE(rows.next());
        // Presence is compared on its own because only std::nullopt may come back as NULL. Qt
        // treats a null and an empty QString as equal, so either form is accepted for the two
        // empty texts as long as a value is there.
        EXPECT_EQ(rows.getText(1).has_value(), text.has_value());
        EXPECT_EQ(rows.getText(1), text);
    }
    EXPECT_FALSE(rows.next());
}

TEST_F(ConnectionTest, readRowConvertsByDeclaredTypeAndExpressionsByValue)
{
    connection->executeText(QStringLiteral(
        "CREATE TABLE typed (t TEXT, v VARCHAR(20), i INTEGER, s SMALLINT, "
        "f DOUBLE, r REAL, b BOOLEAN, dt DATE, tm TIME, ts TIMESTAMP, bl BLOB, bi BIGINT)"));
    // Ends in 123 milliseconds, so a timestamp stored only to the second would not compare equal.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1700000000123);
    connection->executeUpdate(QStringLiteral("INSERT INTO typed VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
        { QStringLiteral("a"), QStringLiteral("b"), 7, 3, 1.5, 2.5, 1, QStringLiteral("2024-02-29"),
            QStringLiteral("13:45:10"), SqlValues::timestamp(stamp), QByteArray("\x00\x01", 2),
            qlonglong(1) << 40 });

    auto rows = connection->executeQuery(
        QStringLiteral("SELECT *, 40 + 2, 'x' || t, 0.5, NULL FROM typed"));
    ASSERT_TRUE(rows.next());
    const QVector<QVariant> row = rows.readRow();
    // The first twelve values follow the declared column types, for example float for REAL and
    // bool for BOOLEAN. The last four are expressions without a declared type and follow their
    // value: 40 + 2 becomes a 64-bit 42, and NULL an invalid QVariant.
    const QVariant expected[] = { QStringLiteral("a"), QStringLiteral("b"), 7, 3, 1.5, 2.5f, true,
        QDate(2024, 2, 29), QTime(13, 45, 10), stamp, QByteArray("\x00\x01", 2), qlonglong(1) << 40,
        qlonglong(42), QStringLiteral("xa"), 0.5, QVariant() };
    ASSERT_EQ(row.size(), std::size(expected));
    for (int i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i], expected[i]) << "column " << i + 1;
        // QVariant's comparison converts between number types, so an int 7 equals a 64-bit 7. Only
        // the second check notices the wrong type.
        EXPECT_EQ(row[i].metaType(), expected[i].metaType()) << "column " << i + 1;
    }
    EXPECT_EQ(rows.columnType(3), SqlType::INTEGER);
    EXPECT_EQ(rows.columnType(13), SqlType::BIGINT);

    // SQLite accepts any word as a column type, so creating, filling and stepping all work, and it
    // is readRow() that refuses the type it does not know.
    connection->executeText(QStringLiteral("CREATE TABLE odd (g GEOMETRY)"));
    connection->executeUpdate(QStringLiteral("INSERT INTO odd VALUES (1)"));
    auto odd = connection->executeQuery(QStringLiteral("SELECT g FROM odd"));
    ASSERT_TRUE(odd.next());
    EXPECT_THROW(odd.readRow(), SqlError);
}

TEST_F(ConnectionTest, preparesAStatementOncePerKeyAndReusesIt)
{
    db.record(*connection, true);
    const QString text = QStringLiteral("SELECT name FROM item WHERE id = ?");
    insertItem(QStringLiteral("first"));
    insertItem(QStringLiteral("second"));
    // Id 1 is asked for again after id 2, so the reused statement must take new values each time.
    // Three rounds must leave one entry in the list of prepared texts.
    for (int id : { 1, 2, 1 }) {
        QSqlQuery &query = connection->cachedStatement(QStringLiteral("byId"), text);
        EXPECT_EQ(&query, connection->storedStatement(QStringLiteral("byId")));
        auto rows = connection->executeStoredQuery(
            ResultRowReader::binding({ id }), QStringLiteral("byId"));
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.getText(1), id == 1 ? QStringLiteral("first") : QStringLiteral("second"));
    }
    EXPECT_EQ(db.prepared, QStringList { text });

    // A key without a statement is handled differently by each call: the query throws, the update
    // returns -1 and the lookup gives nullptr.
    EXPECT_THROW(connection->executeStoredQuery({}, QStringLiteral("missing")), SqlError);
    EXPECT_EQ(connection->executeStoredUpdate({}, QStringLiteral("missing")), -1);
    EXPECT_EQ(connection->storedStatement(QStringLiteral("missing")), nullptr);
}

TEST_F(ConnectionTest, generatedKeyIsTheIdOfTheLastInsert)
{
    GeneratedKeyStatement::prepareGeneratedKeyStatement(*connection);
    insertItem(QStringLiteral("one"));
    insertItem(QStringLiteral("two"));
    EXPECT_EQ(GeneratedKeyStatement::readGeneratedKey(*connection), 2);
    // A deleted id never comes back.
    connection->executeUpdate(QStringLiteral("DELETE FROM item WHERE id = ?"), { 2 });
    // The table uses AUTOINCREMENT, so SQLite remembers 2 as given out and goes on with 3. A plain
    // integer key would take the highest remaining id plus one, which is 2 again.
    insertItem(QStringLiteral("three"));
    EXPECT_EQ(GeneratedKeyStatement::readGeneratedKey(*connection), 3);
}

TEST_F(ConnectionTest, resultsAreFinishedOnEveryPath)
{
    insertItem(QStringLiteral("not a number"));
    insertItem(QStringLiteral("b"));
    connection->commit();
    {
        auto rows = connection->executeQuery(QStringLiteral("SELECT name FROM item"));
        ASSERT_TRUE(rows.next());
        // A text that is no number and a column that does not exist both throw while the result is
        // open. The result is then finished by leaving the scope.
        EXPECT_THROW(rows.optInt(1), SqlError);
        EXPECT_THROW(rows.getText(2), SqlError);
    }
    // A result left open does not stop the backup nor the close.
    auto open = connection->executeQuery(QStringLiteral("SELECT name FROM item"));
    ASSERT_TRUE(open.next());
    EXPECT_NO_THROW(connection->executeWrappedAndCommit(db.path()));
    auto stillOpen = connection->executeQuery(QStringLiteral("SELECT name FROM item"));
    ASSERT_TRUE(stillOpen.next());
    connection->closeConnection();
    // A result that outlives its connection reports no more rows and counts as closed, so a loop
    // over it ends normally.
    EXPECT_FALSE(stillOpen.next());
    EXPECT_FALSE(stillOpen.isOpen());
}

TEST_F(ConnectionTest, aSecondConnectionOnTheSameDatabaseIsRefusedUntilTheFirstCloses)
{
    try {
        db.open();
        FAIL() << "second connection opened";
    } catch (const SqlError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("in use"))) << e.what();
    }
    // Closing is enough to release the lock; the connection object itself still exists when the
    // second one opens.
    connection->closeConnection();
    EXPECT_NO_THROW(db.open());
}

TEST_F(ConnectionTest, aFileThatIsNotADatabaseIsRefusedAndLeftAsItWas)
{
    const QString location = db.location(QStringLiteral("broken"));
    QFile file(ResultRowReader::databaseFile(location));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray garbage(4096, 'x');
    file.write(garbage);
    // Closed so that the bytes are on disk before the connection reads them; the same QFile is
    // opened again for the comparison.
    file.close();
    EXPECT_THROW(db.open(QStringLiteral("broken")), SqlError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
    // The lock was released with the failed connection.
    EXPECT_FALSE(QFile::exists(location + QLatin1String(ResultRowReader::LOCK_SUFFIX)));
}

TEST_F(ConnectionTest, unitOfWorkCommitsOnSuccessAndRollsBackOtherwise)
{
    {
        UnitOfWork unit(*connection);
        insertItem(QStringLiteral("committed"));
        unit.commit();
    }
    try {
        UnitOfWork unit(*connection);
        insertItem(QStringLiteral("thrown away"));
        // The exception leaves the scope before any commit, and the guard's destructor undoes the
        // insert.
        throw std::runtime_error("failed step");
    } catch (const std::runtime_error &) { }
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 1);

    // An inner guard commits nothing by itself and a failed one spoils the outer.
    {
        UnitOfWork outer(*connection);
        {
            UnitOfWork inner(*connection);
            insertItem(QStringLiteral("inner"));
            inner.commit();
        }
        // Closing drops whatever is not committed. The count stays at 1, so the inner commit wrote
        // nothing by itself. Connecting again gives the outer guard an open connection for its
        // end.
        connection->closeConnection();
        connection->connect();
    }
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 1);
    {
        UnitOfWork outer(*connection);
        insertItem(QStringLiteral("outer"));
        try {
            UnitOfWork inner(*connection);
            throw std::runtime_error("inner failed");
        } catch (const std::runtime_error &) { }
        // The inner guard ended without a commit, so the outer one must refuse to store a
        // half-finished unit. Its own row is undone as well when it ends.
        EXPECT_THROW(outer.commit(), platform::IllegalStateError);
    }
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 1);
}

TEST_F(ConnectionTest, backupIsAnOpenableCopyWithTheSameRows)
{
    insertItem(QStringLiteral("it's here"));
    insertItem(std::nullopt);
    // The apostrophe would break an SQL text into which the path is put without proper quoting.
    const QString folder = db.path() + QStringLiteral("/it's a folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString first = connection->executeWrappedAndCommit(folder);
    const QString second = connection->executeWrappedAndCommit(folder);
    // Two backups in the same folder get different names, so the second does not overwrite the
    // first.
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(folder));
    // The transaction is open again after the backup.
    insertItem(QStringLiteral("after"));
    // The test never committed its first two rows, so finding 2 after this rollback shows that the
    // backup did. Only "after" is undone.
    connection->rollback();
    EXPECT_EQ(countRows(*connection, QStringLiteral("item")), 2);

    ASSERT_TRUE(first.endsWith(QLatin1String(ResultRowReader::DATABASE_SUFFIX)));
    // The constructor expects a location and adds the suffix itself, so the suffix is cut off the
    // returned file name.
    ResultRowReader copy(first.chopped(int(qstrlen(ResultRowReader::DATABASE_SUFFIX))), {});
    auto rows = copy.executeQuery(QStringLiteral("SELECT name FROM item ORDER BY id"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.getText(1), QStringLiteral("it's here"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.getText(1), std::nullopt);
    EXPECT_FALSE(rows.next());
    rows.close();
    test::expectSound(copy);

    EXPECT_THROW(
        connection->executeWrappedAndCommit(db.path() + QStringLiteral("/missing")), SqlError);
}

TEST(DataAccessHandleTest, reopensAClosedConnectionWithTheKeyQueryPrepared)
{
    TestDatabase db;
    DataAccessHandle handle(db.location(), db.properties());
    const auto first = handle.openConnection();
    EXPECT_EQ(handle.openConnection(), first);
    EXPECT_NE(first->storedStatement(QLatin1String(GeneratedKeyStatement::KEY)), nullptr);

    first->executeText(QStringLiteral("CREATE TABLE kept (id INTEGER)"));
    first->shutdown();
    EXPECT_TRUE(first->isClosed());
    // The first object is closed, so the handle makes a new one. Prepared statements belong to
    // their connection, which is why the key query has to be prepared again.
    const auto second = handle.openConnection();
    EXPECT_NO_THROW(second->executeQuery(QStringLiteral("SELECT id FROM kept")));
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isClosed());
    EXPECT_NE(second->storedStatement(QLatin1String(GeneratedKeyStatement::KEY)), nullptr);
}

TEST(DatabaseNameTest, acceptsOnlyPlainNames)
{
    // Letters, digits, hyphen and underscore are shown to pass; path separators, dots, spaces,
    // quotes and letters outside ASCII are not. The longest name has 64 characters.
    const struct
    {
        QString name;
        bool valid;
    } cases[] = {
        { QStringLiteral("records"), true },
        { QStringLiteral("My-Records_2"), true },
        { QString(64, QLatin1Char('a')), true },
        { QString(65, QLatin1Char('a')), false },
        { QString(), false },
        { QStringLiteral("../etc"), false },
        { QStringLiteral("a/b"), false },
        { QStringLiteral("a b"), false },
        { QStringLiteral("a.sqlite"), false },
        { QStringLiteral("it's"), false },
        { QStringLiteral("Grüße"), false },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DatabaseName::isValid(c.name), c.valid) << c.name.toStdString();
        // A valid name is used for both folder and file, as in /data/records/records. For any
        // other name location() throws, so no path is ever built from it.
        if (c.valid)
            EXPECT_EQ(DatabaseName::location(QStringLiteral("/data"), c.name),
                QStringLiteral("/data/%1/%1").arg(c.name));
        else
            EXPECT_THROW(
                DatabaseName::location(QStringLiteral("/data"), c.name), std::invalid_argument);
    }
}

} // namespace
} // namespace quillmere
