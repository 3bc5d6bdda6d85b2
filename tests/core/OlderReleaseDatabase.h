#pragma once

#include "core/ConstantTextBuilder.h"
#include "core/DataAccessHandle.h"
#include "core/NewDatabase.h"
#include "core/ResultRowReader.h"
#include "core/SchemaVersionUpgrade.h"

#include <QString>

namespace quillmere::test {

// Turns a database of this release into one of release 1.0.0: without the
// text details table, the two flags of lookup groups and the built-in list B
// entry (its key counter reset too, so that the upgrade hands out the same id
// as a new database), without the owner indexes of 1.0.2, and with that version
// recorded. A later version keeps what that version added.
inline void makeOlderRelease(ResultRowReader &connection, const QString &version = "1.0.0")
{
    const int64_t number = SchemaVersionUpgrade::versionNumber(version);
    if (number < SchemaVersionUpgrade::FIRST_INDEXED_VERSION) {
        for (const char *statement : ConstantTextBuilder::ownerIndexStatements()) {
            const QString name = QString::fromLatin1(statement).section(QLatin1Char(' '), 5, 5);
            connection.executeText(QStringLiteral("DROP INDEX ") + name);
        }
    }
    if (number >= SchemaVersionUpgrade::FIRST_CURRENT_VERSION) {
        connection.executeUpdate(
            QStringLiteral("UPDATE schema_version SET version = ? WHERE id = 1"), { version });
        connection.commit();
        return;
    }
    connection.executeText(QStringLiteral("DROP TABLE text_details_record"));
    connection.executeText(QStringLiteral("ALTER TABLE lookup_group DROP COLUMN second_flag"));
    connection.executeText(QStringLiteral("ALTER TABLE lookup_group DROP COLUMN first_flag"));
    connection.executeUpdate(QStringLiteral("DELETE FROM flagged_lookup_b"));
    connection.executeUpdate(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"),
        { QStringLiteral("flagged_lookup_b") });
    connection.executeUpdate(
        QStringLiteral("UPDATE schema_version SET version = ? WHERE id = 1"), { version });
    connection.commit();
}

// A new database at `location`, made an older release's, and closed.
inline void createOlderRelease(const QString &location, const ConnectionProperties &properties,
    const QString &version = "1.0.0")
{
    DataAccessHandle handle(location, properties);
    NewDatabase::create(handle);
    const auto connection = handle.openConnection();
    makeOlderRelease(*connection, version);
    connection->closeConnection();
}

} // namespace quillmere::test
