#include "core/DatabaseFileCheck.h"

#include "core/SchemaVersionUpgrade.h"
#include "platform/base/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <array>
#include <memory>
#include <optional>

namespace quillmere {

using platform::SqlError;

namespace {

struct ConnectionCloser
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// A read-only SQLite connection with no set-up at all, so that reading
// writes nothing to the file.
class ReadOnlyConnection
{
public:
    ReadOnlyConnection(const QString &file, const QString &databaseName)
        : m_databaseName(databaseName)
    {
        sqlite3 *db = nullptr;
        const int code
            = sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        m_db.reset(db);
        if (code != SQLITE_OK)
            throw SqlError(
                QStringLiteral("The database %1 cannot be opened: %2")
                    .arg(m_databaseName,
                        QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code))),
                code);
    }

    // Column 1 of the first row as text; absent when there is no row or it is NULL.
    std::optional<QString> firstValue(const QString &query) const
    {
        const QByteArray text = query.toUtf8();
        sqlite3_stmt *raw = nullptr;
        int code
            = sqlite3_prepare_v2(m_db.get(), text.constData(), int(text.size()), &raw, nullptr);
        const std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
        if (code == SQLITE_OK) {
            code = sqlite3_step(statement.get());
            if (code == SQLITE_DONE)
                return std::nullopt;
            if (code == SQLITE_ROW) {
                if (sqlite3_column_type(statement.get(), 0) == SQLITE_NULL)
                    return std::nullopt;
                return QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 0)),
                    sqlite3_column_bytes(statement.get(), 0));
            }
        }
        throw SqlError(QString::fromUtf8(sqlite3_errmsg(m_db.get())), code, query);
    }

    int firstNumber(const QString &query) const
    {
        try {
            return firstValue(query).value_or(QStringLiteral("0")).toInt();
        } catch (const SqlError &e) {
            throw SqlError(QStringLiteral("The database %1 cannot be read: %2")
                               .arg(m_databaseName, e.message()),
                e.nativeCode(), e.statement());
        }
    }

private:
    QString m_databaseName;
    std::unique_ptr<sqlite3, ConnectionCloser> m_db;
};

// SQLite makes the WAL side files of a WAL database even for a reader that
// may not write, and only a writer removes them. Removes, when it goes, those
// the look made, as long as they hold no journal.
class SideFileGuard
{
public:
    explicit SideFileGuard(const QString &file)
    {
        for (size_t i = 0; i < SUFFIXES.size(); ++i) {
            m_paths[i] = file + QLatin1String(SUFFIXES[i]);
            m_existed[i] = QFileInfo::exists(m_paths[i]);
        }
    }
    ~SideFileGuard()
    {
        // The journal (first) is empty unless something wrote to the database meanwhile.
        if (m_existed[0] || QFileInfo(m_paths[0]).size() > 0)
            return;
        for (size_t i = 0; i < SUFFIXES.size(); ++i) {
            if (!m_existed[i])
                QFile::remove(m_paths[i]);
        }
    }
    SideFileGuard(const SideFileGuard &) = delete;
    SideFileGuard &operator=(const SideFileGuard &) = delete;

private:
    static constexpr std::array<const char *, 2> SUFFIXES { "-wal", "-shm" };
    std::array<QString, 2> m_paths;
    std::array<bool, 2> m_existed {};
};

} // namespace

DatabaseFileCheck::Content DatabaseFileCheck::inspect(
    const QString &file, const QString &databaseName)
{
    const SideFileGuard sideFiles(file);
    const ReadOnlyConnection connection(file, databaseName);
    const int tables = connection.firstNumber(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table'"));
    if (tables == 0 && connection.firstNumber(QStringLiteral("PRAGMA page_count")) <= 1)
        return Content::NoData;

    std::optional<QString> stored;
    try {
        stored = connection.firstValue(QLatin1String(SchemaVersionUpgrade::VERSION_QUERY));
    } catch (const SqlError &e) {
        throw SchemaVersionUpgrade::unversioned(databaseName, e);
    }
    SchemaVersionUpgrade::checkStoredVersion(stored, databaseName);
    return Content::ProgramDatabase;
}

} // namespace quillmere
