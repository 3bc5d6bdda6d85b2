#pragma once

#include "core/ResultSet.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;
class QSqlError;
class QSqlQuery;
struct sqlite3;

namespace quillmere {

// The property set handed over with the location: PROPERTY_USER names the
// database (for messages), PROPERTY_BUSY_TIMEOUT is the SQLite busy timeout in ms.
using ConnectionProperties = QHash<QString, QString>;

// Sets the parameters of a prepared statement before it runs.
using StatementBinder = std::function<void(QSqlQuery &)>;

// What the statement hook is told: a statement text prepared or executed.
enum class StatementEvent { Prepared, Executed };
using StatementRecorder = std::function<void(StatementEvent event, const QString &text)>;

// The open connection to one SQLite database file, through which every
// data-access class works. It is built by DataAccessHandle, which hands it out.
//
// Location and files: `location` is "<database directory>/<name>"; the database
// file is location + ".sqlite", and location + ".lock" is a QLockFile that
// keeps a second running instance out while the connection is open.
//
// Transactions: a transaction is always open (auto-commit off). commit() is
// COMMIT then BEGIN, rollback() is ROLLBACK then BEGIN; nothing is written for
// good until the caller commits, normally through a UnitOfWork. Opening runs
// the set-up pragmas (WAL journal, synchronous FULL, foreign keys on, busy
// timeout) outside any transaction.
//
// Statements: every value goes in as a bound parameter (`params` of
// executeQuery/executeUpdate, positional `?`), never written into the text.
// Reads are forward-only ResultSets owned by the caller, finished when they go
// out of scope. Prepared statements are kept by key for the life of the
// connection (prepareStatement, storedStatement, executeStored*); they and any
// result set still open are finished before the connection closes.
//
// Errors are platform::SqlError with the driver's message, native code and
// the statement text.
class ResultRowReader
{
public:
    static constexpr const char *PROPERTY_USER = "user";
    static constexpr const char *PROPERTY_BUSY_TIMEOUT = "busyTimeout";
    static constexpr const char *DATABASE_SUFFIX = ".sqlite";
    static constexpr const char *LOCK_SUFFIX = ".lock";

    // Stores both and connects (SqlError when the file cannot be opened as a
    // database or another instance holds its lock).
    ResultRowReader(std::optional<QString> location, ConnectionProperties connectionProperties);
    ~ResultRowReader();
    ResultRowReader(const ResultRowReader &) = delete;
    ResultRowReader &operator=(const ResultRowReader &) = delete;

    static QString databaseFile(const QString &location);

    // Closes a held connection, then opens the file, runs the set-up pragmas and begins.
    void connect();
    bool isClosed() const;
    // A commit that fails rolls back before it passes the error on: what it
    // refused is gone, and a transaction is open again.
    void commit();
    void rollback();

    // Prepares the text and keeps it under the key, replacing an earlier one.
    QSqlQuery &prepareStatement(const QString &key, const QString &text);
    // The prepared statement under the key, or nullptr.
    QSqlQuery *storedStatement(const QString &key) const;
    // The statement under the key, prepared from `text` on first use.
    QSqlQuery &cachedStatement(const QString &key, const QString &text);

    ResultSet executeQuery(const QString &text, const QVariantList &params = {});
    // Runs a changing statement and returns the number of rows it changed.
    int executeUpdate(const QString &text, const QVariantList &params = {});
    // Runs the statement stored under the key; SqlError when there is none. A
    // result set still open on the same statement is finished first.
    ResultSet executeStoredQuery(const StatementBinder &binder, const QString &key);
    // As executeStoredQuery; -1 when no statement is stored under the key.
    int executeStoredUpdate(const StatementBinder &binder, const QString &key);
    // A binder that binds the values to positions 0, 1, ... in order.
    static StatementBinder binding(const QVariantList &params);

    // Runs a text that needs no result (a statement of the schema, a pragma).
    void executeText(const QString &text);
    // Commits, then has SQLite optimise its statistics, and begins again.
    void executeFixedAndCommit();
    // The backup: commits, writes a consistent copy into a new file in
    // `directory` (outside any transaction) and begins again. Returns the new
    // file's path. The path is bound, never written into the statement.
    QString executeWrappedAndCommit(const QString &directory);
    // Evaluates an expression of SQLite's SQL ("SELECT " + text).
    ResultSet executeWrappedQuery(const QString &text, const QVariantList &params = {});

    // Closes the connection without committing; what is not committed is rolled back.
    void closeConnection();
    // Commits, optimises, checkpoints the journal into the file and closes.
    void shutdown();

    // The SQLite library version, for the about texts.
    QString constantText() const;

    void setStatementRecorder(StatementRecorder recorder) { m_recorder = std::move(recorder); }
    const std::optional<QString> &location() const { return m_location; }
    const ConnectionProperties &connectionProperties() const { return m_properties; }
    // The native handle, for the calls Qt does not wrap. nullptr when closed.
    sqlite3 *nativeHandle() const;
    // Tells the statement hook of a statement run on the native handle.
    void noteNativeStatement(const QString &text) const { record(StatementEvent::Executed, text); }

private:
    friend class UnitOfWork;

    std::shared_ptr<QSqlQuery> newQuery();
    void prepare(QSqlQuery &query, const QString &text);
    void run(QSqlQuery &query, const QString &text);
    void runPlain(const QString &text);
    void record(StatementEvent event, const QString &text) const;
    ResultSet track(std::shared_ptr<QSqlQuery> query, const QString &text);
    void requireOpen() const;
    void begin();
    bool inTransaction() const;
    void finishOpenResults();
    [[noreturn]] void fail(const QSqlError &error, const QString &text) const;

    std::optional<QString> m_location;
    ConnectionProperties m_properties;
    QString m_connectionName;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::shared_ptr<QSqlQuery>> m_preparedStatements;
    std::vector<std::weak_ptr<QSqlQuery>> m_openResults;
    StatementRecorder m_recorder;
    // Nesting of UnitOfWork guards, and whether an inner one failed.
    int m_unitDepth = 0;
    bool m_unitFailed = false;
};

} // namespace quillmere
