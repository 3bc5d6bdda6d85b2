#include "core/NewDatabase.h"

#include "core/ConstantTextBuilder.h"
#include "core/DataAccessHandle.h"
#include "core/StringPairTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <log4cxx/logger.h>

namespace quillmere {

void NewDatabase::create(DataAccessHandle &handle)
{
    create(handle, Made {});
}

void NewDatabase::create(DataAccessHandle &handle, Made made)
{
    const auto connection = handle.openConnection();
    try {
        // The built-in rows refer to each other; check the keys at the commit.
        connection->executeText(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
        ConstantTextBuilder().createSchema(*connection);
        StringPairTable().populate(*connection);
        connection->commit();
    } catch (...) {
        static const log4cxx::LoggerPtr log
            = log4cxx::Logger::getLogger("quillmere.core.NewDatabase");
        LOG4CXX_ERROR(log,
            "Creating the database failed"
                << (made.file ? "; removing its files" : "; the file is left as it was"));
        // Closing rolls the creation back; SQLite removes its journal files.
        connection->closeConnection();
        const QString file = ResultRowReader::databaseFile(handle.location());
        if (made.file) {
            for (const char *suffix : { "", "-wal", "-shm", "-journal" })
                QFile::remove(file + QLatin1String(suffix));
        }
        if (made.folder)
            QDir().rmdir(QFileInfo(file).absolutePath()); // only when empty
        throw;
    }
}

} // namespace quillmere
