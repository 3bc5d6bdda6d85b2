/*
 * Prepares the last_insert_rowid() query on a connection and later runs it there by the same key,
 * straight after an insert.
 */
#include "core/GeneratedKeyStatement.h"

#include "core/ResultRowReader.h"

namespace quillmere {

void GeneratedKeyStatement::prepareGeneratedKeyStatement(ResultRowReader &connection)
{
    connection.prepareStatement(QLatin1String(KEY), QLatin1String(QUERY));
}

int32_t GeneratedKeyStatement::readGeneratedKey(ResultRowReader &connection)
{
    auto result = connection.executeStoredQuery({}, QLatin1String(KEY));
    // A SELECT without a table yields exactly one row; this steps onto it.
    result.next();
    return result.getInt(1);
}

} // namespace quillmere
