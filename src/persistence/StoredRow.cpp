/*
 * Reads the columns of one result row as optional values, and collects the values that a statement
 * binds. Each reader of StoredRow first looks at m_statement: if it is set, the value comes
 * straight from SQLite, otherwise from the QVariant list. Both ways turn SQL NULL into an absent
 * value and throw std::out_of_range for a column outside the row. BoundValues does the reverse,
 * turning optionals into QVariants in the order of the add calls, which must match the
 * placeholders.
 */
#include "persistence/StoredRow.h"

#include "platform/base/Errors.h"

#include <sqlite3.h>

namespace quillmere {

// Leaves m_statement null, which sends every reader to the list.
StoredRow::StoredRow(QVariantList values)
    : m_values(std::move(values))
{ }

// Only the columns from firstColumn on belong to this row: a statement of 9 columns viewed from
// column 4 gives 5, numbered 0 to 4.
StoredRow::StoredRow(sqlite3_stmt *statement, int firstColumn)
    : m_statement(statement)
    , m_firstColumn(firstColumn)
    , m_nativeColumns(sqlite3_column_count(statement) - firstColumn)
{ }

int StoredRow::nativeColumn(int column) const
{
    // Checked against this view and not the whole statement: a negative column could otherwise
    // reach the values in front of firstColumn, which belong to something else.
    if (column < 0 || column >= m_nativeColumns)
        throw std::out_of_range("result column out of range");
    return column + m_firstColumn;
}

sqlite3_value *StoredRow::nativeValue(int column) const
{
    // Every sqlite3_column_* call takes the connection's mutex; the value is
    // fetched once and asked for its type and contents without it. Such an
    // unprotected value is safe on the one thread that steps the statement.
    return sqlite3_column_value(m_statement, nativeColumn(column));
}

sqlite3_value *StoredRow::nativeNonNull(int column) const
{
    sqlite3_value *value = nativeValue(column);
    // The type has to be asked first, since SQLite converts NULL to 0 and a stored 0 would look
    // the same.
    return sqlite3_value_type(value) == SQLITE_NULL ? nullptr : value;
}

template<typename T>
std::optional<T> StoredRow::nativeInteger(int column) const
{
    // The cast keeps the low bits only, so a stored 70000 read as int16_t gives 4464.
    if (sqlite3_value *value = nativeNonNull(column))
        return T(sqlite3_value_int64(value));
    return std::nullopt;
}

const QVariant &StoredRow::at(int column) const
{
    if (column < 0 || column >= m_values.size())
        throw std::out_of_range("result column out of range");
    // The range test above is needed because QList::at checks its index only by an assertion.
    return m_values.at(column);
}

bool StoredRow::isNull(int column) const
{
    if (m_statement)
        return !nativeNonNull(column);
    const QVariant &value = at(column);
    // A QVariant can have a type and still be null; both forms count as SQL NULL.
    return !value.isValid() || value.isNull();
}

// Lets the inline integer() of the header read a value while the header only forward-declares the
// SQLite types.
int64_t StoredRow::nativeInt64(sqlite3_value *value)
{
    return sqlite3_value_int64(value);
}

std::optional<int32_t> StoredRow::storedInteger(int column) const
{
    if (isNull(column))
        return std::nullopt;
    // Read as 64 bits and then narrowed, the same steps as in the native read, so both kinds of
    // row agree on large values.
    return int32_t(at(column).toLongLong());
}

std::optional<int16_t> StoredRow::smallInteger(int column) const
{
    if (m_statement)
        return nativeInteger<int16_t>(column);
    if (isNull(column))
        return std::nullopt;
    return int16_t(at(column).toInt());
}

std::optional<bool> StoredRow::boolean(int column) const
{
    if (m_statement) {
        // Any value other than 0 is true, -1 included.
        if (sqlite3_value *value = nativeNonNull(column))
            return sqlite3_value_int64(value) != 0;
        return std::nullopt;
    }
    if (isNull(column))
        return std::nullopt;
    return at(column).toLongLong() != 0;
}

std::optional<double> StoredRow::real(int column) const
{
    if (m_statement) {
        if (sqlite3_value *value = nativeNonNull(column))
            return sqlite3_value_double(value);
        return std::nullopt;
    }
    if (isNull(column))
        return std::nullopt;
    return at(column).toDouble();
}

std::optional<float> StoredRow::singleReal(int column) const
{
    const std::optional<double> value = real(column);
    // Narrowing rounds to a float; a value that was a float before it was stored comes back
    // unchanged.
    return value ? std::optional<float>(float(*value)) : std::nullopt;
}

std::optional<QString> StoredRow::text(int column) const
{
    if (m_statement) {
        sqlite3_value *value = nativeNonNull(column);
        if (!value)
            return std::nullopt;
        // The text first, then its length in that encoding.
        const auto *utf8 = reinterpret_cast<const char *>(sqlite3_value_text(value));
        // Passing the length keeps text with embedded zero characters whole. The QString is a copy
        // and stays valid when the statement steps on.
        return QString::fromUtf8(utf8, sqlite3_value_bytes(value));
    }
    if (isNull(column))
        return std::nullopt;
    return at(column).toString();
}

std::optional<QDateTime> StoredRow::dateTime(int column) const
{
    // Qt::UTC keeps the value in the QDateTime itself; a QTimeZone would give
    // every date a heap block of its own.
    if (m_statement) {
        if (sqlite3_value *value = nativeNonNull(column))
            return QDateTime::fromMSecsSinceEpoch(sqlite3_value_int64(value), Qt::UTC);
        return std::nullopt;
    }
    if (isNull(column))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(at(column).toLongLong(), Qt::UTC);
}

std::optional<QByteArray> StoredRow::bytes(int column) const
{
    if (m_statement) {
        sqlite3_value *value = nativeNonNull(column);
        if (!value)
            return std::nullopt;
        // For a blob of length zero SQLite returns a null pointer; the result is then an empty
        // array, still distinct from the absent value of SQL NULL.
        const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    if (isNull(column))
        return std::nullopt;
    return at(column).toByteArray();
}

BoundValues &BoundValues::add(const std::optional<int32_t> &value)
{
    // An invalid QVariant stands for NULL in all the add overloads. It still takes its place in
    // the list, so later values keep their positions.
    m_values.append(value ? QVariant(qlonglong(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<int16_t> &value)
{
    m_values.append(value ? QVariant(qlonglong(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<bool> &value)
{
    // Stored as the integer 1 or 0, which boolean() reads back.
    m_values.append(value ? QVariant(qlonglong(*value ? 1 : 0)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<double> &value)
{
    m_values.append(value ? QVariant(*value) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<float> &value)
{
    m_values.append(value ? QVariant(double(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<QString> &value)
{
    m_values.append(value ? QVariant(*value) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<QDateTime> &value)
{
    // The count denotes the instant, whatever time zone the value carries; dateTime() returns that
    // same instant in UTC.
    m_values.append(value ? QVariant(qlonglong(value->toMSecsSinceEpoch())) : QVariant());
    return *this;
}

BoundValues &BoundValues::addCode(const std::optional<QChar> &value)
{
    // Wrapped in a QString so that the code is bound as text and not as a character value.
    m_values.append(value ? QVariant(QString(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::addNull()
{
    m_values.append(QVariant());
    return *this;
}

BoundValues &BoundValues::addRaw(const QVariant &value)
{
    m_values.append(value);
    return *this;
}

bool BoundValues::operator==(const BoundValues &other) const
{
    // Order counts, and two absent values in the same place are equal.
    return m_values == other.m_values;
}

} // namespace quillmere
