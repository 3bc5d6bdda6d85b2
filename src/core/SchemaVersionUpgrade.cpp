/*
 * Brings an opened database up to the running release. The stored version is read and checked
 * first, so a database from a newer release is refused before anything is written. Each step is
 * then chosen by comparing that one stored number with a threshold, which lets an old database
 * pass through several steps in a single run. Schema changes, filled-in rows and the new version
 * share the connection's open transaction, and the commit at the end makes them permanent
 * together.
 */
#include "core/SchemaVersionUpgrade.h"

#include "core/ConstantTextBuilder.h"
#include "core/ResultRowReader.h"
#include "core/StoredTextDao.h"
#include "platform/base/Errors.h"
#include "platform/base/JavaText.h"
#include "platform/base/Logger.h"

#include <QStringList>

#include <stdexcept>

namespace quillmere {

using platform::SqlError;

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.SchemaVersionUpgrade");
    return logger;
}

const QLatin1String VERSION_UPDATE("UPDATE schema_version SET version = ? WHERE id = 1");

// What 1.0.1 added to the schema and the built-in rows, in order.
const QLatin1String CREATE_TEXT_DETAILS(
    "CREATE TABLE text_details_record (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, "
    "text1 TEXT, text2 TEXT, text3 TEXT, text4 TEXT, text5 TEXT, text6 TEXT, text7 TEXT, "
    "text8 TEXT, text9 TEXT, text10 TEXT, text11 TEXT, text12 TEXT, flag BOOLEAN)");
// A column name and type are appended to this. Existing rows get NULL in the new column, which the
// flag updates below then fill.
const QLatin1String ADD_GROUP_COLUMN("ALTER TABLE lookup_group ADD COLUMN ");
const QLatin1String FIRST_GROUP_FLAG("first_flag BOOLEAN");
const QLatin1String SECOND_GROUP_FLAG("second_flag BOOLEAN");
const QLatin1String INSERT_LIST_B_ENTRY(
    "INSERT INTO flagged_lookup_b (name, first_flag, second_flag) VALUES (?, ?, ?)");
// The groups of earlier releases were all shown and all selectable.
const QLatin1String SET_FIRST_GROUP_FLAG(
    "UPDATE lookup_group SET first_flag = ? WHERE first_flag IS NULL");
// Copies the first flag, so it must run after that one has been filled; otherwise it would copy
// NULL.
const QLatin1String SET_SECOND_GROUP_FLAG(
    "UPDATE lookup_group SET second_flag = first_flag WHERE second_flag IS NULL");

QString databaseName(const ResultRowReader &connection)
{
    return connection.connectionProperties().value(
        QLatin1String(ResultRowReader::PROPERTY_USER), QStringLiteral("the database"));
}

} // namespace

const char *SchemaVersionUpgrade::releaseVersion()
{
    return QUILLMERE_VERSION;
}

int64_t SchemaVersionUpgrade::versionNumber(const QString &versionText)
{
    const QStringList tokens = versionText.split(QLatin1String(DELIMITER));
    if (tokens.size() < 3)
        throw std::out_of_range(
            "The version \"" + versionText.toStdString() + "\" has fewer than three numbers");
    const auto number = [&](int i) { return int64_t(platform::JavaText::parseInt(tokens[i])); };
    // Gives one number that sorts like the version: 1, 10, 0 makes 1010000, above 1, 9, 0 with
    // 1009000, where comparing texts would put them the other way round. The order holds while the
    // second and third numbers stay below 1000. Parts after the third are ignored.
    return number(0) * 1000000 + number(1) * 1000 + number(2);
}

SqlError SchemaVersionUpgrade::unversioned(const QString &databaseName, const SqlError &cause)
{
    // Both texts go into one arg() call, so a percent sign in the database name is not taken for a
    // placeholder. The cause's native code and statement are kept.
    return SqlError(QStringLiteral("%1 holds no schema version; it was not made by Quillmere (%2)")
                        .arg(databaseName, cause.message()),
        cause.nativeCode(), cause.statement());
}

int64_t SchemaVersionUpgrade::checkStoredVersion(
    const std::optional<QString> &stored, const QString &databaseName)
{
    // Absent covers both a version table without rows and a NULL version. An empty text counts as
    // present and fails in versionNumber() instead.
    if (!stored)
        throw platform::NullValueError(
            QStringLiteral("%1 holds no schema version").arg(databaseName));
    const QString release = QLatin1String(releaseVersion());
    const int64_t storedNumber = versionNumber(*stored);
    if (storedNumber > versionNumber(release))
        throw platform::IllegalStateError(
            QStringLiteral("%1 was written by a newer release of Quillmere (version %2) than "
                           "this one (version %3). It was left unchanged; open it with that "
                           "release or a later one.")
                .arg(databaseName, *stored, release));
    return storedNumber;
}

void SchemaVersionUpgrade::upgradeSchema(ResultRowReader &connection) const
{
    std::optional<QString> stored;
    {
        // The lambda limits the catch to starting the query, typically failing on a missing table;
        // an error from next() passes through unchanged. The enclosing block finishes the result
        // set before the schema is altered.
        ResultSet rows = [&] {
            try {
                return connection.executeQuery(QLatin1String(VERSION_QUERY));
            } catch (const SqlError &e) {
                throw unversioned(databaseName(connection), e);
            }
        }();
        if (rows.next())
            stored = rows.getText(1);
    }
    const int64_t storedNumber = checkStoredVersion(stored, databaseName(connection));
    const QString release = QLatin1String(releaseVersion());
    const int64_t releaseNumber = versionNumber(release);

    // Order matters within this step: both columns must exist before the updates that fill them.
    if (storedNumber < FIRST_CURRENT_VERSION) {
        LOG4CXX_INFO(log(),
            "Upgrading " << databaseName(connection).toStdString() << " from version "
                         << stored->toStdString());
        connection.executeUpdate(CREATE_TEXT_DETAILS);
        connection.executeUpdate(ADD_GROUP_COLUMN + FIRST_GROUP_FLAG);
        connection.executeUpdate(ADD_GROUP_COLUMN + SECOND_GROUP_FLAG);
        connection.executeUpdate(INSERT_LIST_B_ENTRY, { QLatin1String(ADDED_ENTRY_NAME), 1, 1 });
        connection.executeUpdate(SET_FIRST_GROUP_FLAG, { 1 });
        connection.executeUpdate(SET_SECOND_GROUP_FLAG);
    }
    // Tests the number read at the start, not the outcome of the step above, so the two steps are
    // decided independently.
    if (storedNumber < FIRST_INDEXED_VERSION) {
        for (const char *statement : ConstantTextBuilder::ownerIndexStatements())
            connection.executeUpdate(QLatin1String(statement));
    }
    // A newer version was refused earlier, so past this point the stored one is older than the
    // release.
    if (storedNumber == releaseNumber)
        return;
    // Written only after the schema steps have succeeded: an exception in one of them leaves the
    // old version in place.
    connection.executeUpdate(VERSION_UPDATE, { release });
    StoredTextDao().writeStoredText(connection, release);
    connection.commit();
    LOG4CXX_INFO(log(),
        databaseName(connection).toStdString() << " now has version " << release.toStdString());
}

} // namespace quillmere
