#pragma once

#include "persistence/StoredRow.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quillmere {

class ResultRowReader;

// Reads the rows of one query straight from SQLite's C API on the connection's
// own handle, inside its open transaction: for the start-up listings, which read
// whole tables and cannot afford a QVariant per value. Single-record loads and
// every write stay on Qt SQL.
//
// The columns before `firstColumn` are the reader's own (an owner id to group
// the rows by); row() shows the rest, counted from 0, to the member's fromRow.
// The statement is finalized when the reader goes, on every path.
//
//     BulkRowReader rows(context, sql);
//     while (rows.next())
//         records.push_back(Member::fromRow(rows.row()));
class BulkRowReader
{
public:
    // SqlError when the text cannot be prepared or the connection is closed.
    BulkRowReader(ResultRowReader &context, const QString &sql, const BoundValues &values = {},
        int firstColumn = 0);
    ~BulkRowReader();
    BulkRowReader(const BulkRowReader &) = delete;
    BulkRowReader &operator=(const BulkRowReader &) = delete;

    // Advances to the next row; false after the last. SqlError when a step fails.
    bool next();
    const StoredRow &row() const { return m_row; }
    // A column before `firstColumn`, as an integer; absent for NULL.
    std::optional<int32_t> leadingInteger(int column) const;

private:
    void bind(const BoundValues &values);
    [[noreturn]] void fail(int code) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_text;
    StoredRow m_row;
    bool m_done = false;
};

} // namespace quillmere
