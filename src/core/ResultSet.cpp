/*
 * Steps through one query's rows and converts SQLite's loosely typed values into checked Qt and
 * C++ values. Construction notes each column's declared type; next() then decides whether there is
 * a current row, which the value readers require. Those readers all go through value(), which
 * checks row and column and turns NULL into an invalid QVariant, so each conversion handles NULL
 * first and reports a misfit as SqlError with the statement text. readRow() combines both halves,
 * choosing a reader by columnType().
 */
#include "core/ResultSet.h"

#include "platform/base/Errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <utility>

namespace quillmere {

using platform::SqlError;

ResultSet::ResultSet(std::shared_ptr<QSqlQuery> query, QString statementText)
    : m_query(std::move(query))
    , m_text(std::move(statementText))
{
    // Read once here and kept, so columnCount() still answers after the query is finished or
    // closed.
    loadDeclaredTypes();
}

ResultSet::~ResultSet()
{
    close();
}

// Clearing the source's row flag along with taking its query leaves it closed: its getters fail
// with "No current row" and its destructor finishes nothing.
ResultSet::ResultSet(ResultSet &&other) noexcept
    : m_query(std::move(other.m_query))
    , m_text(std::move(other.m_text))
    , m_onRow(std::exchange(other.m_onRow, false))
    , m_declaredTypes(std::move(other.m_declaredTypes))
{ }

ResultSet &ResultSet::operator=(ResultSet &&other) noexcept
{
    // Without this test a self-assignment would close the very query it is meant to keep.
    if (this != &other) {
        close();
        m_query = std::move(other.m_query);
        m_text = std::move(other.m_text);
        m_onRow = std::exchange(other.m_onRow, false);
        m_declaredTypes = std::move(other.m_declaredTypes);
    }
    return *this;
}

bool ResultSet::next()
{
    // Also covers a query finished from outside through the shared pointer. Dropping the row flag
    // makes later getters fail instead of reading a stale row.
    if (!isOpen()) {
        m_onRow = false;
        return false;
    }
    m_onRow = m_query->next();
    if (!m_onRow) {
        // QSqlQuery::next() returns false both at the end and on an error; only lastError() tells
        // them apart. It is copied before finish(), which resets it.
        const auto error = m_query->lastError();
        m_query->finish();
        if (error.isValid())
            throw SqlError(error.text(), error.nativeErrorCode().toInt(), m_text);
    }
    return m_onRow;
}

void ResultSet::close()
{
    if (m_query) {
        // Finished explicitly because the pointer is shared: dropping this reference alone would
        // leave the statement active while another owner holds it. A second close() does nothing.
        m_query->finish();
        m_query.reset();
    }
    m_onRow = false;
}

bool ResultSet::isOpen() const
{
    return m_query && m_query->isActive();
}

int ResultSet::columnCount() const
{
    return m_declaredTypes.size();
}

// The declared types are read from the native statement while it is prepared.
void ResultSet::loadDeclaredTypes()
{
    const int count = m_query ? m_query->record().count() : 0;
    sqlite3_stmt *statement = nullptr;
    if (m_query && m_query->result()) {
        const QVariant handle = m_query->result()->handle();
        // The variant holds a pointer to the statement handle, and the type name is checked before
        // the cast. With another kind of handle, every column keeps an empty declared type and is
        // treated as an expression.
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
            statement = *static_cast<sqlite3_stmt *const *>(handle.constData());
    }
    m_declaredTypes.clear();
    for (int i = 0; i < count; ++i) {
        // SQLite gives a declared type only for a plain table column. In "SELECT id, count(*)" the
        // second entry is therefore empty, but it is still appended so that indexes match the
        // columns.
        const char *declared = statement ? sqlite3_column_decltype(statement, i) : nullptr;
        m_declaredTypes.append(declared ? QByteArray(declared) : QByteArray());
    }
}

SqlType ResultSet::columnType(int column) const
{
    if (column < 1 || column > m_declaredTypes.size())
        fail(QStringLiteral("Column %1 is not in the result").arg(column));
    const QByteArray &declared = m_declaredTypes[column - 1];
    // A declared type wins over whatever the row holds, so the code stays the same from row to row
    // and is known before the first next().
    if (!declared.isEmpty()) {
        const auto type = sqlTypeOfDeclaredType(declared);
        if (!type)
            fail(
                QStringLiteral("Column type %1 is not supported").arg(QString::fromUtf8(declared)));
        return *type;
    }
    // An expression: go by the value it holds.
    if (!m_onRow)
        return SqlType::NULL_TYPE;
    const QVariant v = m_query->value(column - 1);
    if (v.isNull())
        return SqlType::NULL_TYPE;
    // An integer expression counts as BIGINT even when its value is small, since another row may
    // need 64 bits; count(*) thus reaches readRow() as qint64.
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return SqlType::BIGINT;
    case QMetaType::Double:
        return SqlType::DOUBLE;
    case QMetaType::QByteArray:
        return SqlType::BLOB;
    default:
        return SqlType::VARCHAR;
    }
}

void ResultSet::requireRow(int column) const
{
    if (!m_onRow || !m_query)
        fail(QStringLiteral("No current row"));
    if (column < 1 || column > columnCount())
        fail(QStringLiteral("Column %1 is not in the result").arg(column));
}

void ResultSet::fail(const QString &message) const
{
    // Native code 0 marks an error found by these checks, not one reported by SQLite.
    throw SqlError(message, 0, m_text);
}

QVariant ResultSet::value(int column) const
{
    requireRow(column);
    // Qt counts columns from 0, this class from 1. A NULL can arrive as a typed variant that is
    // null yet valid, so it is replaced by an invalid one, which lets callers test isValid()
    // alone.
    const QVariant v = m_query->value(column - 1);
    return v.isNull() ? QVariant() : v;
}

bool ResultSet::isNull(int column) const
{
    return !value(column).isValid();
}

int32_t ResultSet::getInt(int column) const
{
    // Only NULL becomes 0; a value that does not convert still throws.
    return optInt(column).value_or(0);
}

bool ResultSet::getBool(int column) const
{
    return optBool(column).value_or(false);
}

double ResultSet::getDouble(int column) const
{
    return optDouble(column).value_or(0.0);
}

std::optional<int32_t> ResultSet::optInt(int column) const
{
    const QVariant v = value(column);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    // Read as 64 bits first so the range can be checked: 3000000000 fails here, where a plain cast
    // would wrap to -1294967296.
    const qlonglong number = v.toLongLong(&ok);
    if (!ok || number < INT32_MIN || number > INT32_MAX)
        fail(QStringLiteral("Column %1 does not hold a 32-bit integer").arg(column));
    return static_cast<int32_t>(number);
}

std::optional<int64_t> ResultSet::optLong(int column) const
{
    const QVariant v = value(column);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = v.toLongLong(&ok);
    if (!ok)
        fail(QStringLiteral("Column %1 does not hold an integer").arg(column));
    return number;
}

std::optional<bool> ResultSet::optBool(int column) const
{
    const auto number = optLong(column);
    if (!number)
        return std::nullopt;
    // Any nonzero number is true, so 2 and -1 are too.
    return *number != 0;
}

std::optional<double> ResultSet::optDouble(int column) const
{
    const QVariant v = value(column);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const double number = v.toDouble(&ok);
    if (!ok)
        fail(QStringLiteral("Column %1 does not hold a number").arg(column));
    return number;
}

std::optional<QString> ResultSet::getText(int column) const
{
    const QVariant v = value(column);
    if (!v.isValid())
        return std::nullopt;
    QString text = v.toString();
    // A present but empty text must not look like NULL to a caller testing isNull(), so it gets a
    // non-null empty string.
    if (text.isNull())
        text = QStringLiteral("");
    return text;
}

std::optional<QByteArray> ResultSet::getBytes(int column) const
{
    const QVariant v = value(column);
    if (!v.isValid())
        return std::nullopt;
    QByteArray bytes = v.toByteArray();
    if (bytes.isNull())
        bytes = QByteArray("", 0);
    return bytes;
}

std::optional<QDateTime> ResultSet::getTimestamp(int column) const
{
    const auto millis = optLong(column);
    if (!millis)
        return std::nullopt;
    // The result is the same instant expressed in local time; 0 is midnight UTC on 1970-01-01.
    return QDateTime::fromMSecsSinceEpoch(*millis);
}

std::optional<QDate> ResultSet::getDate(int column) const
{
    const auto text = getText(column);
    if (!text)
        return std::nullopt;
    // An impossible day such as 2024-02-30 gives an invalid date and so an error, as does an empty
    // text; only NULL reads as absent.
    const QDate date = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        fail(QStringLiteral("Column %1 does not hold a date: %2").arg(column).arg(*text));
    return date;
}

std::optional<QTime> ResultSet::getTime(int column) const
{
    const auto text = getText(column);
    if (!text)
        return std::nullopt;
    // Seconds are required: "09:30" fails, "09:30:00" is read.
    const QTime time = QTime::fromString(*text, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        fail(QStringLiteral("Column %1 does not hold a time of day: %2").arg(column).arg(*text));
    return time;
}

QVector<QVariant> ResultSet::readRow() const
{
    const int count = columnCount();
    QVector<QVariant> row;
    row.reserve(count);
    for (int column = 1; column <= count; ++column) {
        requireRow(column);
        // Tested before the switch so that no reader there returns an empty optional, which is
        // dereferenced unchecked. It also means that a NULL never reaches columnType(), whatever
        // its column's declared type.
        if (isNull(column)) {
            row.append(QVariant());
            continue;
        }
        switch (columnType(column)) {
        case SqlType::CHAR:
        case SqlType::VARCHAR:
        case SqlType::LONGVARCHAR:
        case SqlType::CLOB:
        case SqlType::NUMERIC:
        case SqlType::DECIMAL:
            row.append(*getText(column));
            break;
        case SqlType::INTEGER:
        case SqlType::SMALLINT:
        case SqlType::TINYINT:
            // These codes are held to 32 bits, so a larger value fails the whole row; optLong()
            // can still read it singly.
            row.append(*optInt(column));
            break;
        case SqlType::BIGINT:
            // int64_t may be a different C++ type from qint64; the cast fixes the type stored in
            // the variant.
            row.append(static_cast<qint64>(*optLong(column)));
            break;
        case SqlType::FLOAT:
        case SqlType::DOUBLE:
            row.append(*optDouble(column));
            break;
        case SqlType::REAL:
            row.append(static_cast<float>(*optDouble(column)));
            break;
        case SqlType::BOOLEAN:
        case SqlType::BIT:
            row.append(*optBool(column));
            break;
        case SqlType::DATE:
            row.append(*getDate(column));
            break;
        case SqlType::TIME:
            row.append(*getTime(column));
            break;
        case SqlType::TIMESTAMP:
            row.append(*getTimestamp(column));
            break;
        case SqlType::BLOB:
        case SqlType::BINARY:
        case SqlType::VARBINARY:
        case SqlType::LONGVARBINARY:
            row.append(*getBytes(column));
            break;
        case SqlType::NULL_TYPE:
            row.append(QVariant());
            break;
        }
    }
    return row;
}

} // namespace quillmere
