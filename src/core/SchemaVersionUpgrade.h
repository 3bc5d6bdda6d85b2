#pragma once

#include "platform/base/Errors.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace quillmere {

class ResultRowReader;

// Brings a database that an earlier release made up to this release's schema
// and records this release's version in it, both as the schema's version and
// as the stored text that the update check reads. Called once per start on an
// existing database, before any record is read.
//
// Releases before 1.0.1 lacked the text details table and the two flags of
// lookup groups, and their list B had no built-in entry; the upgrade adds all
// three. Releases before 1.0.2 lacked the indexes on the child tables' owner
// columns; the upgrade creates them. Everything runs in the connection's open transaction and is
// committed together with the new version, so a failure leaves the database as it was once the
// caller closes the connection without committing. A database of a newer release is refused before
// anything is written.
class SchemaVersionUpgrade
{
public:
    // The program's version (the project version of the build): the version
    // this release writes, the schema's own version and the installed version.
    static const char *releaseVersion();
    // Reads the stored version text in column 1 of its one row.
    static constexpr const char *VERSION_QUERY = "SELECT version FROM schema_version WHERE id = 1";
    static constexpr const char *DELIMITER = ".";
    // The first version whose schema needs none of the 1.0.1 statements.
    static constexpr int64_t FIRST_CURRENT_VERSION = 1000001;
    // The first version whose schema holds the owner indexes.
    static constexpr int64_t FIRST_INDEXED_VERSION = 1000002;
    // The name of the built-in list B entry that 1.0.1 added.
    static constexpr const char *ADDED_ENTRY_NAME = "List B entry 1";

    SchemaVersionUpgrade() = default;

    // platform::NullValueError when the database holds no version,
    // std::out_of_range or NumberFormatError for a malformed version text,
    // platform::IllegalStateError for a version newer than this release's,
    // SqlError from the statements. Nothing is written in any of these cases.
    void upgradeSchema(ResultRowReader &connection) const;

    // Checks a stored version text against this release's and returns its
    // number: the errors of upgradeSchema for an absent, malformed or newer one.
    static int64_t checkStoredVersion(
        const std::optional<QString> &stored, const QString &databaseName);
    // The refusal of a database whose version query failed (cause): it was
    // not made by this program.
    static platform::SqlError unversioned(
        const QString &databaseName, const platform::SqlError &cause);

    // a.b.c gives a * 1000000 + b * 1000 + c; tokens after the third are ignored.
    static int64_t versionNumber(const QString &versionText);
};

} // namespace quillmere
