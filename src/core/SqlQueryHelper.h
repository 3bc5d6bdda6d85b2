#pragma once

#include <QVariant>
#include <QVector>

#include <cstdint>
#include <optional>
#include <vector>

namespace quillmere {

class ResultRowReader;

// Runs a fixed statement text with its arguments bound (never written into the
// text) on one connection, for a single number or for all rows. The
// connection is not owned and must outlive its use here.
class SqlQueryHelper
{
public:
    explicit SqlQueryHelper(ResultRowReader *connection = nullptr)
        : m_connection(connection)
    { }

    void setConnection(ResultRowReader *connection) { m_connection = connection; }
    ResultRowReader *getConnection() const { return m_connection; }

    // The first column of the first row; none when there is no row or it is NULL.
    // IllegalStateError without a connection; SqlError from the database.
    std::optional<int32_t> queryInt(const QString &statement, const QVariantList &arguments = {});
    // Every row, each as its columns' values.
    std::vector<QVector<QVariant>> queryRows(
        const QString &statement, const QVariantList &arguments = {});

private:
    ResultRowReader &connection() const;

    ResultRowReader *m_connection;
};

} // namespace quillmere
