#pragma once

#include "core/SqlType.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <memory>
#include <optional>

class QSqlQuery;

namespace quillmere {

// The rows of one query, read forward only. The result set owns the query's
// place in its statement: it is finished when the result set is closed or
// destroyed, on every path out of the reading code, and also when the
// connection that made it commits nothing more because it is closed.
//
// Columns are counted from 1. Readers follow the stored forms of the schema:
// booleans are INTEGER 0/1, timestamps INTEGER milliseconds since the epoch
// (UTC), dates TEXT yyyy-MM-dd, times TEXT HH:mm:ss, pictures BLOB.
//
//     auto rows = connection.executeQuery(text, {id});
//     while (rows.next())
//         name = rows.getText(2);
class ResultSet
{
public:
    ResultSet() = default;
    ResultSet(std::shared_ptr<QSqlQuery> query, QString statementText);
    ~ResultSet();
    ResultSet(ResultSet &&other) noexcept;
    ResultSet &operator=(ResultSet &&other) noexcept;
    ResultSet(const ResultSet &) = delete;
    ResultSet &operator=(const ResultSet &) = delete;

    // Advances to the next row; false after the last one (the query is then finished).
    bool next();
    void close();
    bool isOpen() const;

    int columnCount() const;
    // The column's type code: by its declared type, or for an expression by the
    // storage class of the current value. SqlError for a declared type not in the table.
    SqlType columnType(int column) const;

    // The raw value of the current row; an invalid QVariant for NULL.
    QVariant value(int column) const;
    bool isNull(int column) const;

    // NULL reads as 0 / false.
    int32_t getInt(int column) const;
    bool getBool(int column) const;
    double getDouble(int column) const;
    // NULL reads as absent.
    std::optional<int32_t> optInt(int column) const;
    std::optional<int64_t> optLong(int column) const;
    std::optional<bool> optBool(int column) const;
    std::optional<double> optDouble(int column) const;
    std::optional<QString> getText(int column) const;
    std::optional<QByteArray> getBytes(int column) const;
    std::optional<QDateTime> getTimestamp(int column) const;
    std::optional<QDate> getDate(int column) const;
    std::optional<QTime> getTime(int column) const;

    // Every column of the current row, each converted by its type code: texts as
    // QString, NUMERIC/DECIMAL as their exact decimal text, INTEGER/SMALLINT/TINYINT
    // as int, BIGINT as qint64, FLOAT/DOUBLE as double, REAL as float, booleans as
    // bool, dates/times/timestamps as QDate/QTime/QDateTime, BLOB and binary types
    // as QByteArray, CLOB as QString. NULL is an invalid QVariant.
    QVector<QVariant> readRow() const;

    const QString &statementText() const { return m_text; }

private:
    void loadDeclaredTypes();
    void requireRow(int column) const;
    [[noreturn]] void fail(const QString &message) const;

    std::shared_ptr<QSqlQuery> m_query;
    QString m_text;
    bool m_onRow = false;
    QVector<QByteArray> m_declaredTypes;
};

} // namespace quillmere
