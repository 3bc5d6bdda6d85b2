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
        LOG4CXX_ERROR(log, "Creating the database failed; removing its files");
        connection->closeConnection();
        const QString file = ResultRowReader::databaseFile(handle.location());
        for (const char *suffix : { "", "-wal", "-shm", "-journal" })
            QFile::remove(file + QLatin1String(suffix));
        QDir().rmdir(QFileInfo(file).absolutePath()); // only when empty
        throw;
    }
}

} // namespace quillmere
