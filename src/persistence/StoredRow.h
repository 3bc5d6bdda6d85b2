#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <optional>

struct sqlite3_stmt;
struct sqlite3_value;

namespace quillmere {

// One result row of a change-persistence query, read column by column (0-based)
// into the optional values the records hold. SQL NULL reads as absent.
//
// A row holds either the values Qt SQL read, or is a view of the current row of
// a native statement (BulkRowReader), read in place without a QVariant. A
// member's fromRow reads both alike, so its columns are declared once.
class StoredRow
{
public:
    explicit StoredRow(QVariantList values);
    // The current row of `statement`, its columns counted from `firstColumn`;
    // valid while the statement stays on that row.
    StoredRow(sqlite3_stmt *statement, int firstColumn);

    int columnCount() const { return m_statement ? m_nativeColumns : int(m_values.size()); }
    bool isNull(int column) const;

    // Inline with the native read, so that a value and its flag reach the record
    // in registers; returned through memory, the flag packed beside the value
    // stalls every read of a bulk listing.
    std::optional<int32_t> integer(int column) const
    {
        if (m_statement) {
            if (sqlite3_value *value = nativeNonNull(column))
                return int32_t(nativeInt64(value));
            return std::nullopt;
        }
        return storedInteger(column);
    }
    // An id column that refers to another row: values of 0 or less mean "none".
    std::optional<int32_t> positiveId(int column) const
    {
        const std::optional<int32_t> id = integer(column);
        if (!id || *id <= 0)
            return std::nullopt;
        return id;
    }
    std::optional<int16_t> smallInteger(int column) const;
    std::optional<bool> boolean(int column) const;
    std::optional<double> real(int column) const;
    std::optional<float> singleReal(int column) const;
    std::optional<QString> text(int column) const;
    // A date-time stored as milliseconds since the epoch, UTC.
    std::optional<QDateTime> dateTime(int column) const;
    std::optional<QByteArray> bytes(int column) const;

private:
    const QVariant &at(int column) const;
    // The native statement's column of `column`; std::out_of_range beyond the row.
    int nativeColumn(int column) const;
    sqlite3_value *nativeValue(int column) const;
    // The native column's value, or nullptr for SQL NULL.
    sqlite3_value *nativeNonNull(int column) const;
    static int64_t nativeInt64(sqlite3_value *value);
    std::optional<int32_t> storedInteger(int column) const;
    template<typename T>
    std::optional<T> nativeInteger(int column) const;

    QVariantList m_values;
    sqlite3_stmt *m_statement = nullptr;
    int m_firstColumn = 0;
    int m_nativeColumns = 0;
};

// The values a change-persistence statement binds, one per placeholder, in order.
// Absent values bind as SQL NULL.
class BoundValues
{
public:
    BoundValues() = default;

    BoundValues &add(const std::optional<int32_t> &value);
    BoundValues &add(const std::optional<int16_t> &value);
    BoundValues &add(const std::optional<bool> &value);
    BoundValues &add(const std::optional<double> &value);
    BoundValues &add(const std::optional<float> &value);
    BoundValues &add(const std::optional<QString> &value);
    BoundValues &add(const std::optional<QDateTime> &value);
    // A one-character code stored as a one-character text.
    BoundValues &addCode(const std::optional<QChar> &value);
    BoundValues &addNull();
    // A value as another BoundValues holds it.
    BoundValues &addRaw(const QVariant &value);

    // The id of a referenced or owned record, or NULL when it is absent.
    template<typename Record>
    BoundValues &addIdOf(const std::shared_ptr<Record> &record)
    {
        return add(record ? record->getId() : std::optional<int32_t>());
    }

    const QVariantList &values() const { return m_values; }
    bool operator==(const BoundValues &other) const;

private:
    QVariantList m_values;
};

} // namespace quillmere
