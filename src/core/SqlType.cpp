/*
 * Turns a column's declared type text into an SqlType code by cutting off the size, normalising
 * the rest and looking it up in a fixed table.
 */
#include "core/SqlType.h"

#include <QHash>

namespace quillmere {

std::optional<SqlType> sqlTypeOfDeclaredType(const QByteArray &declaredType)
{
    // Keys must be in upper case and without a size, because the lookup compares the normalised
    // name exactly. Names may share a code: TEXT reads as VARCHAR and INT as INTEGER.
    static const QHash<QByteArray, SqlType> types = {
        { "CHAR", SqlType::CHAR },
        { "CHARACTER", SqlType::CHAR },
        { "VARCHAR", SqlType::VARCHAR },
        { "TEXT", SqlType::VARCHAR },
        { "LONGVARCHAR", SqlType::LONGVARCHAR },
        { "NUMERIC", SqlType::NUMERIC },
        { "DECIMAL", SqlType::DECIMAL },
        { "INTEGER", SqlType::INTEGER },
        { "INT", SqlType::INTEGER },
        { "SMALLINT", SqlType::SMALLINT },
        { "TINYINT", SqlType::TINYINT },
        { "BIGINT", SqlType::BIGINT },
        { "FLOAT", SqlType::FLOAT },
        { "REAL", SqlType::REAL },
        { "DOUBLE", SqlType::DOUBLE },
        { "DOUBLE PRECISION", SqlType::DOUBLE },
        { "BOOLEAN", SqlType::BOOLEAN },
        { "BIT", SqlType::BIT },
        { "DATE", SqlType::DATE },
        { "TIME", SqlType::TIME },
        { "TIMESTAMP", SqlType::TIMESTAMP },
        { "BLOB", SqlType::BLOB },
        { "CLOB", SqlType::CLOB },
        { "BINARY", SqlType::BINARY },
        { "VARBINARY", SqlType::VARBINARY },
        { "LONGVARBINARY", SqlType::LONGVARBINARY },
    };
    QByteArray name = declaredType;
    const int parenthesis = name.indexOf('(');
    if (parenthesis >= 0)
        name.truncate(parenthesis);
    // Trimming comes after the cut because a space may stand before the parenthesis: "decimal
    // (10,2)" is cut to "decimal " and then becomes "DECIMAL". The space inside "double precision"
    // stays and matches its own key.
    name = name.trimmed().toUpper();
    const auto found = types.constFind(name);
    if (found == types.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace quillmere
