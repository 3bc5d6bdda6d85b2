/*
 * Passes a statement to the connection and copies the result out, so that callers get plain values
 * rather than an open result.
 */
#include "core/SqlQueryHelper.h"

#include "core/ResultRowReader.h"
#include "platform/base/Errors.h"

namespace quillmere {

ResultRowReader &SqlQueryHelper::connection() const
{
    // Both queries fetch the connection here, so a helper built with the default null pointer
    // throws instead of dereferencing it.
    if (!m_connection)
        throw platform::IllegalStateError(QStringLiteral("SqlQueryHelper has no connection"));
    return *m_connection;
}

std::optional<int32_t> SqlQueryHelper::queryInt(
    const QString &statement, const QVariantList &arguments)
{
    auto rows = connection().executeQuery(statement, arguments);
    std::optional<int32_t> result;
    if (rows.next())
        result = rows.optInt(1);
    // Rows after the first may still be unread; closing ends the query before the value is
    // returned.
    rows.close();
    return result;
}

std::vector<QVector<QVariant>> SqlQueryHelper::queryRows(
    const QString &statement, const QVariantList &arguments)
{
    auto rows = connection().executeQuery(statement, arguments);
    std::vector<QVector<QVariant>> result;
    while (rows.next())
        result.push_back(rows.readRow());
    return result;
}

} // namespace quillmere
