#pragma once

#include <cstdint>

namespace quillmere {

class ResultRowReader;

// The query that returns the key SQLite generated for the last row inserted on
// a connection. Every connection prepares it once when it is opened; inserting
// data-access classes read the new id through readGeneratedKey.
class GeneratedKeyStatement
{
public:
    // The key of the prepared query in the connection's map.
    static constexpr const char *KEY = "generatedKey";
    static constexpr const char *QUERY = "SELECT last_insert_rowid()";

    GeneratedKeyStatement() = default;

    // Prepares the query and stores it under KEY, replacing an earlier one.
    static void prepareGeneratedKeyStatement(ResultRowReader &connection);
    // Runs the stored query and returns column 1 of its row (SqlError when the
    // query is not prepared on this connection).
    static int32_t readGeneratedKey(ResultRowReader &connection);
};

} // namespace quillmere
