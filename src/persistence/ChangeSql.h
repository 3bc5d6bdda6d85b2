#pragma once

#include "persistence/StoredRow.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quillmere {

class ResultRowReader;

// The three ways the change-persistence classes run a statement on the open
// connection, always with bound values. Queries are read to the end and finished
// before their rows are returned, so a caller may run further statements while it
// walks them.
class ChangeSql
{
public:
    ChangeSql() = delete;

    // Runs a changing statement; returns the update count.
    static int execute(ResultRowReader &context, const QString &sql, const BoundValues &values);
    // Runs an insert and returns the key the database generated for it.
    static int32_t insert(ResultRowReader &context, const QString &sql, const BoundValues &values);
    static std::vector<StoredRow> query(
        ResultRowReader &context, const QString &sql, const BoundValues &values);
};

} // namespace quillmere
