#pragma once

#include <QString>

namespace quillmere {

// A look at an existing database file through a read-only SQLite connection,
// taken before anything opens it for use. Opening for use switches the journal
// to WAL, which rewrites the header of a file kept in another journal mode;
// judging the file here first leaves a refused file byte for byte as it was.
// The look leaves no journal side file behind that was not there before it.
class DatabaseFileCheck
{
public:
    enum class Content {
        // Nothing but what an interrupted creation leaves: no table listed and
        // at most the first page. Such a file is created anew.
        NoData,
        // A database of this program at this release's version or an older one.
        ProgramDatabase,
    };

    // platform::SqlError when the file cannot be read as a database or holds
    // data without a schema version (not made by this program); the errors of
    // SchemaVersionUpgrade::checkStoredVersion for a version this release
    // cannot open. `databaseName` names the database in the messages.
    static Content inspect(const QString &file, const QString &databaseName);
};

} // namespace quillmere
