/*
 * Runs one query through SQLite's C API and hands out its rows one at a time. The constructor
 * prepares the statement, binds the values and sets a StoredRow over the statement, so row() and
 * leadingInteger() show whichever row next() has just stepped to, and next() must have returned
 * true before either is read. A failing prepare, bind or step becomes a SqlError that carries the
 * query text.
 */
#include "persistence/BulkRowReader.h"

#include "core/ResultRowReader.h"
#include "platform/base/Errors.h"

#include <sqlite3.h>

namespace quillmere {

using platform::SqlError;

BulkRowReader::BulkRowReader(
    ResultRowReader &context, const QString &sql, const BoundValues &values, int firstColumn)
    : m_db(context.nativeHandle())
    , m_text(sql)
    , m_row(QVariantList())
{
    if (!m_db)
        throw SqlError(QStringLiteral("The database connection is closed"), 0, sql);
    context.noteNativeStatement(sql);
    const QByteArray utf8 = sql.toUtf8();
    if (const int code
        = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), 0, &m_statement, nullptr);
        code != SQLITE_OK)
        fail(code);
    // A first column equal to the column count is allowed and leaves row() nothing to show.
    if (firstColumn < 0 || firstColumn > sqlite3_column_count(m_statement)) {
        sqlite3_finalize(std::exchange(m_statement, nullptr));
        throw std::out_of_range("first column out of range");
    }
    try {
        bind(values);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the statement is finalized
        // here; fail() has copied SQLite's message by then.
        sqlite3_finalize(std::exchange(m_statement, nullptr));
        throw;
    }
    m_row = StoredRow(m_statement, firstColumn);
}

BulkRowReader::~BulkRowReader()
{
    sqlite3_finalize(m_statement);
}

void BulkRowReader::fail(int code) const
{
    throw SqlError(QString::fromUtf8(sqlite3_errmsg(m_db)), code, m_text);
}

void BulkRowReader::bind(const BoundValues &values)
{
    int index = 1;
    for (const QVariant &value : values.values()) {
        int code = SQLITE_OK;
        if (!value.isValid() || value.isNull()) {
            code = sqlite3_bind_null(m_statement, index);
        } else if (value.typeId() == QMetaType::Double) {
            code = sqlite3_bind_double(m_statement, index, value.toDouble());
        } else if (value.typeId() == QMetaType::QString) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since this buffer is gone before the
            // first step.
            const QByteArray text = value.toString().toUtf8();
            code = sqlite3_bind_text(
                m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            code = sqlite3_bind_blob(
                m_statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else {
            // Whole numbers and booleans both arrive here: true is bound as 1.
            code = sqlite3_bind_int64(m_statement, index, value.toLongLong());
        }
        if (code != SQLITE_OK)
            fail(code);
        ++index;
    }
}

bool BulkRowReader::next()
{
    // Stepping a finished statement would run the query again from its first row, so m_done keeps
    // the answer at false.
    if (!m_statement || m_done)
        return false;
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        fail(code);
    // Done: let go of the read at once rather than when the reader goes.
    sqlite3_reset(m_statement);
    m_done = true;
    return false;
}

std::optional<int32_t> BulkRowReader::leadingInteger(int column) const
{
    if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
        return std::nullopt;
    return int32_t(sqlite3_column_int64(m_statement, column));
}

} // namespace quillmere
