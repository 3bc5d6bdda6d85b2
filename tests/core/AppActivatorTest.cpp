/*
 * Runs AppActivator against throwaway data directories and checks what a start, a refused start or
 * a change of database leaves in the registry, the settings file, the log and the database itself.
 * Most tests follow one path: prepare files, start, inspect, stop, and then often open the
 * database directly to see what was really stored. Only one connection may hold a database at a
 * time, so the activator has to be stopped, or the other connection closed, before the next step
 * opens the same files. Activators in one test share nothing but those files. Logging is the
 * exception, being set up for the whole process, so tests that turn it on also reset it.
 */
#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/NewDatabase.h"
#include "core/OlderReleaseDatabase.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "core/SchemaVersionUpgrade.h"
#include "core/SettingsFile.h"
#include "model/AppConstants.h"
#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupB.h"
#include "model/ItemListA.h"
#include "model/ItemListEntryA.h"
#include "model/LookupGroup.h"
#include "model/RecordLink.h"
#include "model/TextProfileRecord.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/base/Errors.h"
#include "platform/base/EventAdmin.h"
#include "platform/base/PreferenceStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <log4cxx/logmanager.h>
#include <sqlite3.h>

#include <unistd.h>

namespace quillmere {
namespace {

// Serves as the default argument of the fixture's helpers, so a test names a database only when it
// works on another one.
const QString DEFAULT_NAME = QLatin1String(SettingsFile::DEFAULT_DATABASE_NAME);

// GoogleTest builds a new fixture object for each test, and with it a new temporary directory, so
// no database, lock or settings file carries over from one test to another.
class AppActivatorTest : public ::testing::Test
{
protected:
    // Logging is off by default because its configuration outlives the activator. A test that
    // turns it on must also set installDirectory, and afterwards reset log4cxx and the Qt message
    // handler.
    AppActivator::StartContext context(std::optional<QRect> screen = QRect(0, 0, 1920, 1080)) const
    {
        AppActivator::StartContext c;
        c.dataDirectory = m_dir.path();
        c.screenBounds = screen;
        c.configureLogging = false;
        return c;
    }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // The name is used twice, for the folder and for the files in it: "second" gives
    // <directory>/second/second. The result has no suffix; the database file and the lock file
    // each add their own.
    QString location(const QString &name = DEFAULT_NAME) const
    {
        return path(name + QLatin1Char('/') + name);
    }
    QString databaseFile(const QString &name = DEFAULT_NAME) const
    {
        return ResultRowReader::databaseFile(location(name));
    }
    // The user property carries the database's own name, so a test on another database passes that
    // name here as well as to location().
    ConnectionProperties properties(const QString &name = DEFAULT_NAME) const
    {
        return { { QLatin1String(ResultRowReader::PROPERTY_USER), name } };
    }

    // Removed with its contents when the fixture is destroyed, which happens after the activators
    // and connections local to the test body are gone.
    QTemporaryDir m_dir;
};

// The rows of every table, to tell whether a start changed any data.
QString allRows(const QString &location, const ConnectionProperties &properties)
{
    // Takes the database's lock until the function returns, so it can be called only while no
    // activator or other connection holds the same database.
    ResultRowReader connection(location, properties);
    QStringList tables;
    {
        // The sqlite_stat tables hold the query planner's statistics, which can change without any
        // change of data. The inner scope ends this result before the tables themselves are read.
        auto rows = connection.executeQuery(QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_stat%' "
            "ORDER BY name"));
        while (rows.next())
            tables << *rows.getText(1);
    }
    QString out;
    for (const QString &table : tables) {
        // Sorting by the first column keeps the text from depending on the order in which SQLite
        // happens to visit the rows.
        auto rows
            = connection.executeQuery(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        while (rows.next()) {
            // One line per row: a row of table note with the values 1 and NULL becomes "note|1|-".
            // Columns are counted from 1.
            out += table;
            for (int c = 1; c <= rows.columnCount(); ++c)
                out += QLatin1Char('|') + rows.getText(c).value_or(QStringLiteral("-"));
            out += QLatin1Char('\n');
        }
    }
    return out;
}

// A file that cannot be opened is recorded as a failure, but the function goes on, since
// GoogleTest's fatal assertions work only in functions returning void.
QByteArray fileHash(const QString &file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A missing or unreadable file gives the same empty result as an empty one, so a later check for
// expected text simply fails.
QByteArray fileContents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs statements on the file the way another program would: plain SQLite,
// in its default rollback-journal mode unless the statements say otherwise.
void runOutside(const QString &file, const char *statements)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    // Closing comes before the header is read, so that everything the statements wrote is in the
    // file.
    sqlite3_close(db);
    // Header bytes 18 and 19 say 1 for a rollback journal, 2 for WAL.
    const QByteArray header = fileContents(file).left(20);
    // Checks the preparation itself: the cases that use this function are about rollback-journal
    // files and would prove nothing on a WAL file. The size check is fatal because header[18]
    // needs at least 19 bytes.
    ASSERT_EQ(header.size(), 20);
    EXPECT_EQ(header[18], 1) << file.toStdString();
}

// Two starts on one directory: the first has to create everything, the second has to find it and
// write nothing. Each activator lives in its own scope, so it is destroyed before the files are
// examined.
TEST_F(AppActivatorTest, aNewDataDirectoryGetsItsFilesAndAnEmptyRegistryWithTheBuiltInLists)
{
    const QString settings = path(QLatin1String(SettingsFile::SETTINGS_FILE_NAME));
    {
        AppActivator activator;
        auto c = context();
        // The shipped logging configuration, writing into the data directory.
        c.configureLogging = true;
        // The macro is a string literal that the compiler joins with "/resources", so the test
        // reads the configuration from the source tree and not from an installation.
        c.installDirectory = QStringLiteral(QUILLMERE_SOURCE_DIR "/resources");
        activator.start(c);
        // The default instance is set only while an activator is running; after stop() it is null
        // again.
        EXPECT_EQ(AppActivator::getDefault(), &activator);
        EXPECT_TRUE(activator.isNewDatabase());
        EXPECT_EQ(activator.getDatabaseName(), DEFAULT_NAME);
        EXPECT_TRUE(QFileInfo::exists(databaseFile()));
        EXPECT_EQ(fileContents(settings), QByteArray(SettingsFile::DEFAULT_CONTENTS));

        const auto registry = activator.getRecordRegistry();
        ASSERT_TRUE(registry);
        // These counts pin the built-in data, so adding or removing a built-in row means changing
        // the number here. The 201 groups are counted again after the second start below, and the
        // 276 entries in the test with an empty database file.
        EXPECT_EQ(registry->getLookupGroupList()->size(), 201u);
        EXPECT_EQ(registry->getLookupGroupMemberIdIndex()->map.size(), 271u);
        EXPECT_EQ(registry->getFlaggedLookupAList()->size(), 18u);
        EXPECT_EQ(registry->getFlaggedLookupBList()->size(), 1u);
        EXPECT_EQ(registry->getFlaggedLookupCList()->size(), 10u);
        EXPECT_EQ(registry->getFlaggedLookupDList()->size(), 14u);
        EXPECT_EQ(registry->getFlaggedLookupEList()->size(), 1u);
        EXPECT_EQ(registry->getFlaggedLookupFList()->size(), 276u);
        EXPECT_EQ(registry->getSimpleLookupAList()->size(), 11u);
        EXPECT_EQ(registry->getSimpleLookupBList()->size(), 11u);
        EXPECT_EQ(registry->getCodedFlaggedLookupList()->size(), 22u);
        // Lists without any stored rows must still exist: each is dereferenced here, so a null
        // list would crash and not count as empty.
        EXPECT_TRUE(registry->getTextDetailsRecordList()->empty());
        EXPECT_TRUE(registry->getTextProfileRecordList()->empty());
        EXPECT_TRUE(registry->getItemListBList()->empty());
        EXPECT_TRUE(registry->getItemListAList()->empty());
        EXPECT_TRUE(registry->getCompositeRecordList()->empty());
        EXPECT_TRUE(registry->getDetailProfileRecordList()->empty());
        EXPECT_TRUE(registry->getEntryRecordList()->empty());

        activator.stop();
        EXPECT_EQ(AppActivator::getDefault(), nullptr);
    }
    // Both settings belong to the process and would reach into later tests. The reset also closes
    // the log file's appender, so the log is complete when it is read next; nullptr brings back
    // Qt's own message handler.
    log4cxx::LogManager::resetConfiguration();
    qInstallMessageHandler(nullptr);
    const QByteArray logText = fileContents(path(QLatin1String(AppActivator::LOG_FILE_NAME)));
    EXPECT_TRUE(logText.contains("quillmere.AppActivator - Started")) << logText.constData();
    EXPECT_TRUE(logText.contains("quillmere.AppActivator - Stopped")) << logText.constData();
    // Shut down cleanly: the lock is gone and the journal is folded into the file.
    EXPECT_FALSE(QFileInfo::exists(location() + QLatin1String(ResultRowReader::LOCK_SUFFIX)));
    // QFileInfo reports size 0 for a missing file too, so this holds whether the journal was
    // removed or only emptied.
    EXPECT_EQ(QFileInfo(databaseFile() + QStringLiteral("-wal")).size(), 0);

    // The second start opens the same database and changes nothing.
    const QString rows = allRows(location(), properties());
    // The time of the last change is compared as well as the contents, because rewriting the file
    // with the same text would otherwise go unnoticed.
    const QDateTime settingsWritten = QFileInfo(settings).lastModified();
    {
        AppActivator activator;
        activator.start(context());
        EXPECT_FALSE(activator.isNewDatabase());
        EXPECT_EQ(activator.getRecordRegistry()->getLookupGroupList()->size(), 201u);
        activator.stop();
    }
    EXPECT_EQ(allRows(location(), properties()), rows);
    EXPECT_EQ(QFileInfo(settings).lastModified(), settingsWritten);
    EXPECT_EQ(fileContents(settings), QByteArray(SettingsFile::DEFAULT_CONTENTS));
}

// One activator stores the records and another loads them, so whatever the second one shows was
// read from the file. The final comparisons are about identity: a link must lead to the very
// object in the registry's list, not to an equal copy.
TEST_F(AppActivatorTest, storedRecordsAreLoadedWithReferencesToTheRegistrysOwnRecords)
{
    {
        AppActivator first;
        first.start(context());
        const auto connection = first.getDataAccessHandle()->openConnection();
        const RecordDaoConstants &daos = RecordDaoConstants::get();
        const ChangeDaoConstants &changes = ChangeDaoConstants::get();
        TextProfileRecord profile;
        profile.setName(QStringLiteral("profile"));
        profile.setFirstNumber(3);
        // The list entry below refers to this profile, so the profile is stored first. The entry
        // then gets a copy made after the insert.
        daos.RECORD_STORE_DAO.insertProfile(*connection, profile);
        auto entry = std::make_shared<ItemListEntryA>();
        entry->setPosition(1);
        entry->setLinkedRecord(std::make_shared<TextProfileRecord>(profile));
        auto list = std::make_shared<ItemListA>();
        list->setName(QStringLiteral("list"));
        list->setEntries(makeRecordList<ItemListEntryA>());
        list->getEntries()->push_back(entry);
        changes.ILLUSTRATED_CHANGE_DAO.save(*connection, nullptr, list);

        // A detail profile linking to another one of the same list.
        auto target = std::make_shared<DetailProfileRecord>();
        target->setName(QStringLiteral("target"));
        changes.COMPOSITE_CHANGE_DAO.save(*connection, nullptr, target);
        auto link = std::make_shared<RecordLink>();
        link->setId(1);
        // The link holds a copy, so saving can identify the target only by what the record
        // contains, not by which object it is.
        link->setLinkedRecord(std::make_shared<DetailProfileRecord>(*target));
        auto linking = std::make_shared<DetailProfileRecord>();
        linking->setName(QStringLiteral("linking"));
        linking->setFirstItems(makeRecordList<RecordLink>());
        linking->getFirstItems()->push_back(link);
        changes.COMPOSITE_CHANGE_DAO.save(*connection, nullptr, linking);
        // The connection always has a transaction open. Committing here makes the stored records
        // independent of how stop() treats pending work.
        connection->commit();
        first.stop();
    }
    AppActivator activator;
    activator.start(context());
    const auto registry = activator.getRecordRegistry();
    // The size checks are fatal because front() on an empty list is undefined.
    ASSERT_EQ(registry->getTextProfileRecordList()->size(), 1u);
    ASSERT_EQ(registry->getItemListAList()->size(), 1u);
    const auto list = registry->getItemListAList()->front();
    ASSERT_TRUE(list->getEntries());
    ASSERT_EQ(list->getEntries()->size(), 1u);
    EXPECT_EQ(list->getEntries()->front()->getLinkedRecord(),
        registry->getTextProfileRecordList()->front());

    const auto &profiles = registry->getDetailProfileRecordMap();
    ASSERT_EQ(profiles.size(), 2u);
    // The test relies on the map's order following the order of saving: target was saved first and
    // is at begin(), linking is the last of the two. The size check above also keeps std::prev
    // valid.
    const auto linking = std::prev(profiles.end())->second;
    ASSERT_TRUE(linking->getFirstItems());
    ASSERT_EQ(linking->getFirstItems()->size(), 1u);
    EXPECT_EQ(linking->getFirstItems()->front()->getLinkedRecord(), profiles.begin()->second);
    activator.stop();
}

TEST_F(AppActivatorTest, anOlderDatabaseIsUpgradedOnceAtStart)
{
    // The folder has to exist before the helper can create a database file inside it.
    ASSERT_TRUE(QDir().mkpath(path(DEFAULT_NAME)));
    test::createOlderRelease(location(), properties());
    AppActivator activator;
    activator.start(context());
    EXPECT_FALSE(activator.isNewDatabase());
    const auto listB = activator.getRecordRegistry()->getFlaggedLookupBList();
    // Exactly one entry, the one the upgrade adds; a step carried out twice could not leave both
    // this size and this name unless it replaced its own row.
    ASSERT_EQ(listB->size(), 1u);
    EXPECT_EQ(listB->front()->getName(), QLatin1String(SchemaVersionUpgrade::ADDED_ENTRY_NAME));
    EXPECT_EQ(activator.getRecordRegistry()->getLookupGroupList()->front()->getFirstFlag(), true);
    activator.stop();

    // The version is read from the file itself, after stop() has released the lock, because the
    // registry shows only the effects of the upgrade and not that it was recorded.
    ResultRowReader connection(location(), properties());
    auto version = connection.executeQuery(QStringLiteral("SELECT version FROM schema_version"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.getText(1), QLatin1String(SchemaVersionUpgrade::releaseVersion()));
}

// Each case prepares a file that must not be used, then checks the same things: start() throws
// with a telling message, no activator or registry remains, the file keeps its hash, no side files
// appear and the log has a fatal entry.
TEST_F(AppActivatorTest, aDatabaseItCannotUseIsRefusedWithAMessageAndLeftAsItWas)
{
    // The message is only a part of the expected text, looked up with contains(). The name appears
    // in failure output, to tell which round of the loop failed.
    struct Case
    {
        const char *name;
        std::function<void(const QString &location)> prepare;
        const char *message;
    };
    const Case cases[] = {
        { "newer release",
            [&](const QString &location) {
                // The same helper as for the older database, with only the version changed, so the
                // refusal comes from the version and not from a different set of tables.
                test::createOlderRelease(location, properties(), QStringLiteral("1.7.0"));
            },
            "newer release" },
        { "newer release in rollback-journal mode",
            [&](const QString &location) {
                test::createOlderRelease(location, properties(), QStringLiteral("1.7.0"));
                // A connection of this program switches a file to WAL, which rewrites header bytes
                // 18 and 19. This case therefore shows that the version is checked before the
                // journal mode is touched; otherwise the hash would differ.
                runOutside(ResultRowReader::databaseFile(location), "PRAGMA journal_mode = DELETE");
            },
            "newer release" },
        { "another program's file in rollback-journal mode",
            [](const QString &location) {
                runOutside(ResultRowReader::databaseFile(location),
                    "CREATE TABLE note (id INTEGER PRIMARY KEY, text TEXT);"
                    "INSERT INTO note (text) VALUES ('kept as it is')");
            },
            "not made by Quillmere" },
        { "not a database",
            [](const QString &location) {
                QFile file(ResultRowReader::databaseFile(location));
                // A fatal assertion in a lambda leaves only the lambda, not the test. The file is
                // closed when the lambda ends, so all 8192 bytes are written before the hash is
                // taken.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(8192, 'x'));
            },
            "not a database" },
        { "without a version",
            [&](const QString &location) {
                test::createOlderRelease(location, properties());
                ResultRowReader connection(location, properties());
                connection.executeUpdate(QStringLiteral("DROP TABLE schema_version"));
                connection.shutdown();
            },
            "not made by Quillmere" },
        { "data pages but no table listed",
            [&](const QString &location) {
                test::createOlderRelease(location, properties());
                ResultRowReader connection(location, properties());
                // SQLite lets the schema table be edited only in this mode. Deleting its rows
                // hides the tables while their pages stay in the file, so it looks empty to a
                // query although it holds data. Unlike a file of no bytes, it must not be filled
                // anew.
                connection.executeText(QStringLiteral("PRAGMA writable_schema = ON"));
                connection.executeUpdate(QStringLiteral("DELETE FROM sqlite_schema"));
                connection.commit();
                connection.shutdown();
            },
            "not made by Quillmere" },
        { "a folder in place of the lock file",
            [&](const QString &location) {
                test::createOlderRelease(location, properties());
                // The database itself is usable here; only the path where the lock file belongs is
                // taken by a folder.
                ASSERT_TRUE(QDir().mkpath(location + QLatin1String(ResultRowReader::LOCK_SUFFIX)));
            },
            "is a folder" },
    };
    for (const Case &c : cases) {
        // A directory for each case, in place of the fixture's, so that no file or log of one case
        // can affect the next. The context's dataDirectory is redirected to it below.
        QTemporaryDir dir;
        const QString folder = dir.filePath(DEFAULT_NAME);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString location = folder + QLatin1Char('/') + DEFAULT_NAME;
        c.prepare(location);
        // Taken after the preparation and before the start, so a difference later can come only
        // from the start.
        const QByteArray before = fileHash(ResultRowReader::databaseFile(location));

        AppActivator activator;
        auto start = context();
        start.dataDirectory = dir.path();
        // Turned on because a refused start must also leave its reason in the log.
        start.configureLogging = true;
        start.installDirectory = QStringLiteral(QUILLMERE_SOURCE_DIR "/resources");
        try {
            activator.start(start);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": started";
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.message)))
                << c.name << ": " << e.what();
        }
        // No stop() follows a failed start, so start() itself must have cleared whatever it had
        // set up before it threw.
        EXPECT_EQ(AppActivator::getDefault(), nullptr) << c.name;
        EXPECT_FALSE(activator.getRecordRegistry()) << c.name;
        log4cxx::LogManager::resetConfiguration();
        qInstallMessageHandler(nullptr);
        EXPECT_EQ(fileHash(ResultRowReader::databaseFile(location)), before) << c.name;
        // SQLite's side files: opening a database and giving up halfway could leave one behind
        // even though the main file is unchanged. The lock path is not checked, since one case
        // puts a folder there itself.
        for (const char *side : { "-wal", "-shm", "-journal" })
            EXPECT_FALSE(QFileInfo::exists(ResultRowReader::databaseFile(location) + side))
                << c.name << side;
        EXPECT_TRUE(QDir(folder).exists()) << c.name;
        const QByteArray logText = fileContents(dir.filePath(AppActivator::LOG_FILE_NAME));
        EXPECT_TRUE(logText.contains("FATAL [")) << c.name << logText.constData();
    }
}

// The database is first made by a normal start and stop, so the only reason left for a refusal is
// the lock held by the other connection.
TEST_F(AppActivatorTest, aDatabaseThatAnotherInstanceHoldsIsRefused)
{
    {
        AppActivator first;
        first.start(context());
        first.stop();
    }
    const QString rows = allRows(location(), properties());
    // Plays the other instance: it holds the lock from its construction until closeConnection().
    ResultRowReader other(location(), properties());
    AppActivator activator;
    try {
        activator.start(context());
        ADD_FAILURE() << "started beside another instance";
    } catch (const platform::SqlError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("in use"))) << e.what();
    }
    EXPECT_FALSE(activator.getRecordRegistry());
    // The lock has to be released first, or allRows() would be refused just as the activator was.
    other.closeConnection();
    EXPECT_EQ(allRows(location(), properties()), rows);
}

TEST_F(AppActivatorTest, anUnreadableDatabaseIsRefused)
{
    // Permission bits do not stop root, so the file would stay readable and the start would
    // succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    {
        AppActivator first;
        first.start(context());
        first.stop();
    }
    QFile::setPermissions(databaseFile(), QFileDevice::Permissions());
    AppActivator activator;
    EXPECT_THROW(activator.start(context()), platform::SqlError);
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file still has contents, so the refused start did not replace it with an empty database.
    EXPECT_GT(QFileInfo(databaseFile()).size(), 0);
}

// SQLite takes a file of zero bytes for an empty database, and the start fills it as if it were
// missing. The line is drawn at data pages: a file that has some but lists no tables is refused in
// the test above.
TEST_F(AppActivatorTest, aDatabaseFileWithoutTablesIsCreatedAnew)
{
    ASSERT_TRUE(QDir().mkpath(path(DEFAULT_NAME)));
    QFile empty(databaseFile());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    AppActivator activator;
    activator.start(context());
    EXPECT_TRUE(activator.isNewDatabase());
    EXPECT_EQ(activator.getRecordRegistry()->getFlaggedLookupFList()->size(), 276u);
    activator.stop();
}

// SQLite opens a file it may not write without a word; the program says so
// at start instead of failing at the first save.
TEST_F(AppActivatorTest, aReadOnlyDatabaseIsRefusedAtStart)
{
    {
        AppActivator first;
        first.start(context());
        first.stop();
    }
    const QByteArray before = fileHash(databaseFile());
    // An immutable file cannot be written even by root. The result is false both when chattr
    // cannot be run and when the file system does not support the flag.
    const auto setImmutable = [&](bool on) {
        return QProcess::execute(QStringLiteral("chattr"),
                   { on ? QStringLiteral("+i") : QStringLiteral("-i"), databaseFile() })
            == 0;
    };
    // Two ways to the same state: root needs the immutable flag, while for other users it is
    // enough to take away the write permission.
    if (geteuid() == 0) {
        if (!setImmutable(true))
            GTEST_SKIP() << "the superuser writes any file this file system cannot make immutable";
    } else {
        ASSERT_TRUE(QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner));
    }
    AppActivator activator;
    try {
        activator.start(context());
        // The checks from here to the restoring step are non-fatal on purpose: leaving the test
        // early would skip that step, and an immutable file cannot be deleted with its temporary
        // directory.
        ADD_FAILURE() << "started on a read-only database";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("is read-only")))
            << e.what();
    }
    EXPECT_FALSE(activator.getRecordRegistry());
    if (geteuid() == 0)
        setImmutable(false);
    else
        QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(fileHash(databaseFile()), before);
}

TEST_F(AppActivatorTest, pictureSizeFollowsTheScreenWidth)
{
    // The widths sit on both sides of each limit: 1900 still gives the large size and 1899 the
    // middle one, 1280 the middle one and 1279 the small one.
    const std::tuple<int, int, int> cases[] = {
        { 2560, 399, 266 },
        { 1900, 399, 266 },
        { 1899, 348, 232 },
        { 1280, 348, 232 },
        { 1279, 300, 200 },
        { 0, 300, 200 },
    };
    for (const auto &[screen, width, height] : cases) {
        const auto size = AppActivator::pictureSizeFor(screen);
        EXPECT_EQ(size.width, width) << screen;
        EXPECT_EQ(size.height, height) << screen;
    }
    AppActivator activator;
    // Shows that start() takes the width from the screen bounds in the context: 1280 gives 348 by
    // 232.
    activator.start(context(QRect(0, 0, 1280, 1024)));
    EXPECT_EQ(activator.getPictureWidth(), 348);
    EXPECT_EQ(activator.getPictureHeight(), 232);
    activator.stop();
}

TEST_F(AppActivatorTest, preferenceTextsTakeTheirDefaultsWhenEmpty)
{
    {
        // Written before the start and in a scope of its own, because QSettings writes its values
        // out at the latest when it is destroyed.
        QSettings stored(
            path(QLatin1String(AppActivator::PREFERENCES_FILE_NAME)), QSettings::IniFormat);
        stored.setValue(QLatin1String(AppActivator::PREF_FIRST_TEXT), QString());
        // The one text that is not empty must pass through unchanged, which shows that defaults
        // replace only the empty ones.
        stored.setValue(QLatin1String(AppActivator::PREF_SECOND_TEXT), QStringLiteral("imperial"));
        stored.setValue(QLatin1String(AppActivator::PREF_THIRD_TEXT), QString());
        // Shows no date: the default pattern stays.
        stored.setValue(QLatin1String(AppActivator::PREF_DATE_PATTERN), QStringLiteral("'"));
    }
    AppActivator activator;
    activator.start(context());
    EXPECT_EQ(activator.getFirstPreferenceText(), QLatin1String(AppActivator::UNIT_DEFAULT));
    EXPECT_EQ(activator.getSecondPreferenceText(), QStringLiteral("imperial"));
    EXPECT_EQ(activator.getThirdPreferenceText(), QLatin1String(AppConstants::PREF_THIRD_DEFAULT));
    EXPECT_EQ(activator.getDatePattern(), QLatin1String(AppActivator::DATE_PATTERN_DEFAULT));
    // The time part is added by the formatter, since the stored preference is a pattern for the
    // date alone.
    EXPECT_EQ(activator.getDateTimeFormat().format(QDateTime(QDate(2024, 3, 9), QTime(7, 5))),
        QStringLiteral("09.03.2024 07:05"));
    activator.stop();
}

// Formatting with a pattern takes time that grows faster than its length: a
// very long stored pattern is refused unread and the default stays.
TEST_F(AppActivatorTest, aVeryLongDatePatternFallsBackToTheDefault)
{
    {
        QSettings stored(
            path(QLatin1String(AppActivator::PREFERENCES_FILE_NAME)), QSettings::IniFormat);
        stored.setValue(QLatin1String(AppActivator::PREF_DATE_PATTERN), QString(1000000, u'd'));
    }
    AppActivator activator;
    activator.start(context());
    EXPECT_EQ(activator.getDatePattern(), QLatin1String(AppActivator::DATE_PATTERN_DEFAULT));
    // The limit itself is still allowed. One more character is refused without an exception, and
    // the pattern set before stays in force, not the default.
    const QString longest(DateTimeFormat::MAX_PATTERN_LENGTH, u'd');
    activator.setDatePattern(longest);
    EXPECT_EQ(activator.getDatePattern(), longest);
    activator.setDatePattern(longest + u'd');
    EXPECT_EQ(activator.getDatePattern(), longest);
    activator.stop();
}

TEST_F(AppActivatorTest, preferenceSettersChangeOnlyOnANewText)
{
    AppActivator activator;
    activator.start(context());
    QStringList sent;
    // The list is declared before the subscription because the callback writes to it by reference.
    auto subscription = activator.getEventAdmin().subscribe(
        QLatin1String(AppConstants::TOPIC_PREF_WEIGHT_UNIT), [&](const platform::Event &event) {
            sent << event.properties.value(QLatin1String(AppConstants::PROPERTY_PREFERENCE_VALUE))
                        .toString();
        });
    activator.setFirstPreferenceText(activator.getFirstPreferenceText());
    EXPECT_TRUE(sent.isEmpty());
    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    // Three calls, one event: setting the current text and setting "imperial" a second time send
    // nothing. The check follows at once, so the event has to be delivered before the setter
    // returns.
    EXPECT_EQ(sent, QStringList { QStringLiteral("imperial") });
    EXPECT_EQ(activator.getFirstPreferenceText(), QStringLiteral("imperial"));

    const QDateTime when(QDate(2024, 3, 9), QTime(7, 5));
    activator.setDatePattern(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(activator.getDateTimeFormat().format(when), QStringLiteral("2024-03-09 07:05"));
    EXPECT_EQ(activator.getDateTimeFormat().parse(QStringLiteral("2024-03-09 07:05")), when);
    // No text, a null text and a lone quote, which would show no date, are all ignored. Pattern
    // and formatter are both checked because they must not drift apart.
    for (const std::optional<QString> &refused : { std::optional<QString>(),
             std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("'")) }) {
        activator.setDatePattern(refused);
        EXPECT_EQ(activator.getDatePattern(), QStringLiteral("yyyy-MM-dd"));
        EXPECT_EQ(activator.getDateTimeFormat().format(when), QStringLiteral("2024-03-09 07:05"));
    }
    activator.stop();
}

// Two failing changes come first, one refused by its name and one failing while loading, and then
// one that succeeds. After each failure the activator must still work on the first database.
TEST_F(AppActivatorTest, anotherDatabaseReplacesTheRegistryOnlyWhenItOpens)
{
    AppActivator activator;
    activator.start(context());
    const auto firstRegistry = activator.getRecordRegistry();
    const auto firstHandle = activator.getDataAccessHandle();

    const QString settings = path(QLatin1String(SettingsFile::SETTINGS_FILE_NAME));
    const QByteArray settingsBefore = fileContents(settings);
    // Compares registry, handle, name and settings file with their state before the attempt, and
    // runs a query, since an unchanged handle alone would not show that its connection still
    // works.
    const auto expectUnchanged = [&](const char *what) {
        EXPECT_EQ(activator.getRecordRegistry(), firstRegistry) << what;
        EXPECT_EQ(activator.getDataAccessHandle(), firstHandle) << what;
        EXPECT_EQ(activator.getDatabaseName(), DEFAULT_NAME) << what;
        EXPECT_EQ(fileContents(settings), settingsBefore) << what;
        EXPECT_NO_THROW(activator.getDataAccessHandle()->openConnection()->executeQuery(
            QStringLiteral("SELECT COUNT(*) FROM lookup_group")))
            << what;
    };

    // A name that cannot be a folder is refused, and the open database stays in use.
    EXPECT_THROW(activator.setUpDatabase(QStringLiteral("../elsewhere")), std::invalid_argument);
    expectUnchanged("a name that is not allowed");

    // A database that opens but whose lists cannot be loaded.
    const QString broken = QStringLiteral("broken");
    ASSERT_TRUE(QDir().mkpath(path(broken)));
    {
        DataAccessHandle handle(location(broken), properties(broken));
        NewDatabase::create(handle);
        const auto connection = handle.openConnection();
        // The database stays valid in its version and its other tables, so the failure comes late,
        // while the lists are loaded.
        connection->executeText(QStringLiteral("DROP TABLE text_details_record"));
        connection->commit();
        // Releases the lock; otherwise the activator would be refused for a database in use and
        // never get as far as loading the lists.
        connection->closeConnection();
    }
    EXPECT_THROW(activator.setUpDatabase(broken), platform::SqlError);
    expectUnchanged("a database whose lists cannot be loaded");

    activator.setUpDatabase(QStringLiteral("second"));
    EXPECT_NE(activator.getRecordRegistry(), firstRegistry);
    EXPECT_EQ(activator.getDatabaseName(), QStringLiteral("second"));
    EXPECT_TRUE(QFileInfo::exists(databaseFile(QStringLiteral("second"))));
    // The settings file gets the new name only with a change that succeeded, so that the next
    // start opens this database.
    EXPECT_EQ(SettingsFile(m_dir.path()).getValue(), QStringLiteral("second"));

    // The same database again: the earlier connection gives its lock up first.
    EXPECT_NO_THROW(activator.setUpDatabase(QStringLiteral("second")));
    activator.stop();
}

} // namespace
} // namespace quillmere
