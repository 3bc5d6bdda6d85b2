#pragma once

#include <QByteArray>

#include <optional>

namespace quillmere {

// The SQL type codes by which result columns are read. A column's code comes
// from its declared type in the schema; see sqlTypeOfDeclaredType.
enum class SqlType : int {
    CHAR = 1,
    VARCHAR = 12,
    LONGVARCHAR = -1,
    NUMERIC = 2,
    DECIMAL = 3,
    INTEGER = 4,
    SMALLINT = 5,
    FLOAT = 6,
    REAL = 7,
    DOUBLE = 8,
    BOOLEAN = 16,
    BIT = -7,
    DATE = 91,
    TIME = 92,
    TIMESTAMP = 93,
    BLOB = 2004,
    CLOB = 2005,
    TINYINT = -6,
    BIGINT = -5,
    BINARY = -2,
    VARBINARY = -3,
    LONGVARBINARY = -4,
    // A NULL value in a column without a declared type.
    NULL_TYPE = 0,
};

// The code of a declared column type as SQLite reports it ("INTEGER",
// "VARCHAR(50)", ...), case-insensitive, ignoring a size in parentheses.
// Absent for a type name this program does not use.
std::optional<SqlType> sqlTypeOfDeclaredType(const QByteArray &declaredType);

} // namespace quillmere
