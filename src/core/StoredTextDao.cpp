/*
 * Reads and writes the single text kept in the stored_text table.
 */
#include "core/StoredTextDao.h"

#include "core/ResultRowReader.h"
#include "core/SqlValues.h"

#include <log4cxx/logger.h>

namespace quillmere {

std::optional<QString> StoredTextDao::readStoredText(ResultRowReader &connection) const
{
    // Takes the row with the lowest id, which is the row that writeStoredText maintains as long as
    // no id below 1 exists.
    auto rows = connection.executeQuery(
        QStringLiteral("SELECT value FROM stored_text ORDER BY id LIMIT 1"));
    if (!rows.next())
        return std::nullopt;
    return rows.getText(1);
}

int StoredTextDao::writeStoredText(
    ResultRowReader &connection, const std::optional<QString> &text) const
{
    static const log4cxx::LoggerPtr log
        = log4cxx::Logger::getLogger("quillmere.core.StoredTextDao");
    if (log->isDebugEnabled())
        LOG4CXX_DEBUG(log, "write " << text.value_or(QStringLiteral("null")).toStdString());
    // The first write inserts row 1 and later ones overwrite its value, so the table does not
    // grow. The conflict clause relies on id being unique in the schema.
    return connection.executeUpdate(
        QStringLiteral("INSERT INTO stored_text (id, value) VALUES (1, ?) "
                       "ON CONFLICT (id) DO UPDATE SET value = excluded.value"),
        { SqlValues::text(text) });
}

} // namespace quillmere
