/*
 * Passes statements with bound values to the connection and, for a query, copies the whole result
 * into rows that no longer depend on it.
 */
#include "persistence/ChangeSql.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"

namespace quillmere {

int ChangeSql::execute(ResultRowReader &context, const QString &sql, const BoundValues &values)
{
    return context.executeUpdate(sql, values.values());
}

int32_t ChangeSql::insert(ResultRowReader &context, const QString &sql, const BoundValues &values)
{
    context.executeUpdate(sql, values.values());
    // Read straight after the insert, before another insert on the connection can replace the key.
    return GeneratedKeyStatement::readGeneratedKey(context);
}

std::vector<StoredRow> ChangeSql::query(
    ResultRowReader &context, const QString &sql, const BoundValues &values)
{
    std::vector<StoredRow> rows;
    ResultSet result = context.executeQuery(sql, values.values());
    const int columns = result.columnCount();
    while (result.next()) {
        QVariantList row;
        row.reserve(columns);
        // Result columns count from 1, row entries from 0.
        for (int column = 1; column <= columns; ++column)
            row.append(result.value(column));
        rows.emplace_back(std::move(row));
    }
    return rows;
}

} // namespace quillmere
