/*
 * Turns any count below one, including the -1 executeStoredUpdate() returns for an unknown key,
 * into a logged warning and an SqlError.
 */
#include "core/RowCount.h"

#include "platform/base/Errors.h"
#include "platform/base/Logger.h"

namespace quillmere {

int RowCount::requireUpdated(int count, const QString &record, const QString &statement)
{
    if (count >= 1)
        return count;
    static const auto log = platform::logger("quillmere.RowCount");
    LOG4CXX_WARN(log, "No row to update for " << record.toStdString());
    throw platform::SqlError(QLatin1String(RECORD_GONE), 0, statement);
}

} // namespace quillmere
