#include "core/ResultRowReader.h"

#include "platform/base/Errors.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <log4cxx/logger.h>
#include <sqlite3.h>

#include <algorithm>

namespace quillmere {

using platform::SqlError;

namespace {

const log4cxx::LoggerPtr &log()
{
    static const log4cxx::LoggerPtr logger
        = log4cxx::Logger::getLogger("quillmere.core.ResultRowReader");
    return logger;
}

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("quillmere-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

constexpr int DEFAULT_BUSY_TIMEOUT_MS = 5000;

} // namespace

ResultRowReader::ResultRowReader(
    std::optional<QString> location, ConnectionProperties connectionProperties)
    : m_location(std::move(location))
    , m_properties(std::move(connectionProperties))
{
    connect();
}

ResultRowReader::~ResultRowReader()
{
    try {
        closeConnection();
    } catch (const std::exception &e) {
        LOG4CXX_WARN(log(), "Closing the database failed: " << e.what());
    }
}

QString ResultRowReader::databaseFile(const QString &location)
{
    return location + QLatin1String(DATABASE_SUFFIX);
}

void ResultRowReader::connect()
{
    if (!m_connectionName.isEmpty())
        closeConnection();

    const QString location = m_location.value_or(QStringLiteral("null"));
    const QString file = databaseFile(location);
    const QString user = m_properties.value(QLatin1String(PROPERTY_USER), location);
    const QString directory = QFileInfo(file).absolutePath();
    if (!QFileInfo(directory).isDir())
        throw SqlError(QStringLiteral("The database folder %1 does not exist").arg(directory));

    const QString lockPath = location + QLatin1String(LOCK_SUFFIX);
    // QLockFile cannot tell a folder in its place from a lock that is held.
    if (const QFileInfo lockInfo(lockPath); lockInfo.exists() && !lockInfo.isFile())
        throw SqlError(QStringLiteral("The lock file %1 of the database %2 is a folder or another "
                                      "kind of file, not a lock file: move it away, then start "
                                      "again")
                           .arg(lockPath, user));
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose process has ended is stale; a running instance keeps it.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            throw SqlError(
                QStringLiteral("The database %1 is in use by another running instance").arg(user));
        throw SqlError(QStringLiteral("The lock file of the database %1 cannot be created in %2")
                           .arg(user, directory));
    }

    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open()) {
            const QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw SqlError(
                QStringLiteral("The database %1 cannot be opened: %2").arg(user, error.text()),
                error.nativeErrorCode().toInt());
        }
    }
    m_connectionName = name;
    m_lock = std::move(lock);

    try {
        bool ok = false;
        int busyTimeout = m_properties.value(QLatin1String(PROPERTY_BUSY_TIMEOUT)).toInt(&ok);
        if (!ok || busyTimeout < 0)
            busyTimeout = DEFAULT_BUSY_TIMEOUT_MS;
        runPlain(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeout));
        runPlain(QStringLiteral("PRAGMA journal_mode = WAL"));
        runPlain(QStringLiteral("PRAGMA synchronous = FULL"));
        runPlain(QStringLiteral("PRAGMA foreign_keys = ON"));
        begin();
    } catch (const SqlError &e) {
        closeConnection();
        throw SqlError(QStringLiteral("The database %1 cannot be used: %2").arg(user, e.message()),
            e.nativeCode(), e.statement());
    }
    LOG4CXX_DEBUG(log(), "Opened " << file.toStdString());
}

bool ResultRowReader::isClosed() const
{
    if (m_connectionName.isEmpty())
        return true;
    return !QSqlDatabase::database(m_connectionName, false).isOpen();
}

sqlite3 *ResultRowReader::nativeHandle() const
{
    if (isClosed())
        return nullptr;
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

void ResultRowReader::requireOpen() const
{
    if (isClosed())
        throw SqlError(QStringLiteral("The database connection is closed"));
}

bool ResultRowReader::inTransaction() const
{
    sqlite3 *db = nativeHandle();
    return db && sqlite3_get_autocommit(db) == 0;
}

void ResultRowReader::begin()
{
    runPlain(QStringLiteral("BEGIN"));
}

void ResultRowReader::commit()
{
    requireOpen();
    if (!inTransaction()) {
        // SQLite ended the transaction itself after a failure (disk full, I/O
        // error): what was written is gone, so this must not look like success.
        begin();
        throw SqlError(QStringLiteral(
            "The database ended the transaction after an error; the changes were not saved"));
    }
    try {
        runPlain(QStringLiteral("COMMIT"));
    } catch (const SqlError &) {
        // A deferred foreign key, a full disk: SQLite may keep the transaction
        // open, and a later commit must not write what this one refused.
        finishOpenResults();
        if (inTransaction())
            runPlain(QStringLiteral("ROLLBACK"));
        begin();
        throw;
    }
    begin();
}

void ResultRowReader::rollback()
{
    requireOpen();
    finishOpenResults();
    if (inTransaction())
        runPlain(QStringLiteral("ROLLBACK"));
    begin();
}

std::shared_ptr<QSqlQuery> ResultRowReader::newQuery()
{
    requireOpen();
    auto query = std::make_shared<QSqlQuery>(QSqlDatabase::database(m_connectionName, false));
    query->setForwardOnly(true);
    return query;
}

void ResultRowReader::record(StatementEvent event, const QString &text) const
{
    if (m_recorder)
        m_recorder(event, text);
}

void ResultRowReader::fail(const QSqlError &error, const QString &text) const
{
    throw SqlError(error.text(), error.nativeErrorCode().toInt(), text);
}

void ResultRowReader::prepare(QSqlQuery &query, const QString &text)
{
    if (!query.prepare(text))
        fail(query.lastError(), text);
}

void ResultRowReader::run(QSqlQuery &query, const QString &text)
{
    record(StatementEvent::Executed, text);
    if (!query.exec())
        fail(query.lastError(), text);
}

void ResultRowReader::runPlain(const QString &text)
{
    auto query = newQuery();
    prepare(*query, text);
    run(*query, text);
    query->finish();
}

ResultSet ResultRowReader::track(std::shared_ptr<QSqlQuery> query, const QString &text)
{
    std::erase_if(m_openResults, [](const auto &weak) { return weak.expired(); });
    m_openResults.push_back(query);
    return ResultSet(std::move(query), text);
}

void ResultRowReader::finishOpenResults()
{
    for (const auto &weak : m_openResults) {
        if (const auto query = weak.lock())
            query->finish();
    }
    std::erase_if(m_openResults, [](const auto &weak) { return weak.expired(); });
}

QSqlQuery &ResultRowReader::prepareStatement(const QString &key, const QString &text)
{
    auto query = newQuery();
    record(StatementEvent::Prepared, text);
    prepare(*query, text);
    auto &slot = m_preparedStatements[key];
    slot = std::move(query);
    return *slot;
}

QSqlQuery *ResultRowReader::storedStatement(const QString &key) const
{
    const auto found = m_preparedStatements.find(key);
    return found == m_preparedStatements.end() ? nullptr : found->second.get();
}

QSqlQuery &ResultRowReader::cachedStatement(const QString &key, const QString &text)
{
    if (QSqlQuery *query = storedStatement(key))
        return *query;
    return prepareStatement(key, text);
}

StatementBinder ResultRowReader::binding(const QVariantList &params)
{
    return [params](QSqlQuery &query) {
        for (int i = 0; i < params.size(); ++i)
            query.bindValue(i, params[i]);
    };
}

ResultSet ResultRowReader::executeQuery(const QString &text, const QVariantList &params)
{
    auto query = newQuery();
    prepare(*query, text);
    binding(params)(*query);
    run(*query, text);
    return track(std::move(query), text);
}

int ResultRowReader::executeUpdate(const QString &text, const QVariantList &params)
{
    auto query = newQuery();
    prepare(*query, text);
    binding(params)(*query);
    run(*query, text);
    const int count = query->numRowsAffected();
    query->finish();
    if (count == -1)
        throw SqlError(text + QStringLiteral(": the database reported no update count"), 0, text);
    return count;
}

ResultSet ResultRowReader::executeStoredQuery(const StatementBinder &binder, const QString &key)
{
    const auto found = m_preparedStatements.find(key);
    if (found == m_preparedStatements.end())
        throw SqlError(key + QStringLiteral(": no statement is prepared under this key"));
    std::shared_ptr<QSqlQuery> query = found->second;
    query->finish();
    if (binder)
        binder(*query);
    const QString text = query->lastQuery();
    run(*query, text);
    return track(std::move(query), text);
}

int ResultRowReader::executeStoredUpdate(const StatementBinder &binder, const QString &key)
{
    QSqlQuery *query = storedStatement(key);
    if (!query)
        return -1;
    query->finish();
    if (binder)
        binder(*query);
    run(*query, query->lastQuery());
    const int count = query->numRowsAffected();
    query->finish();
    return count;
}

void ResultRowReader::executeText(const QString &text)
{
    runPlain(text);
}

void ResultRowReader::executeFixedAndCommit()
{
    runPlain(QStringLiteral("PRAGMA optimize"));
    commit();
}

QString ResultRowReader::executeWrappedAndCommit(const QString &directory)
{
    requireOpen();
    const QDir target(directory);
    if (directory.isEmpty() || !target.exists())
        throw SqlError(QStringLiteral("The backup folder %1 does not exist").arg(directory));
    const QString base = QFileInfo(m_location.value_or(QStringLiteral("null"))).fileName()
        + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString file = target.absoluteFilePath(base + QLatin1String(DATABASE_SUFFIX));
    for (int n = 1; QFileInfo::exists(file); ++n)
        file = target.absoluteFilePath(
            QStringLiteral("%1-%2%3").arg(base).arg(n).arg(QLatin1String(DATABASE_SUFFIX)));

    // VACUUM INTO refuses to run inside a transaction or beside an unfinished read.
    finishOpenResults();
    if (inTransaction())
        runPlain(QStringLiteral("COMMIT"));
    try {
        const QString text = QStringLiteral("VACUUM INTO ?");
        auto query = newQuery();
        prepare(*query, text);
        query->bindValue(0, file);
        run(*query, text);
        query->finish();
    } catch (...) {
        begin();
        throw;
    }
    begin();
    LOG4CXX_INFO(log(), "Backup written to " << file.toStdString());
    return file;
}

ResultSet ResultRowReader::executeWrappedQuery(const QString &text, const QVariantList &params)
{
    return executeQuery(QStringLiteral("SELECT ") + text, params);
}

void ResultRowReader::closeConnection()
{
    if (m_connectionName.isEmpty())
        return;
    // Every statement must be gone before the driver connection is removed.
    for (const auto &weak : m_openResults) {
        if (const auto query = weak.lock()) {
            query->finish();
            *query = QSqlQuery();
        }
    }
    m_openResults.clear();
    for (auto &[key, query] : m_preparedStatements)
        *query = QSqlQuery();
    m_preparedStatements.clear();
    const QString name = std::exchange(m_connectionName, QString());
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    m_unitDepth = 0;
    m_unitFailed = false;
}

void ResultRowReader::shutdown()
{
    if (isClosed())
        connect();
    finishOpenResults();
    if (inTransaction())
        runPlain(QStringLiteral("COMMIT"));
    runPlain(QStringLiteral("PRAGMA optimize"));
    runPlain(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    closeConnection();
}

QString ResultRowReader::constantText() const
{
    return QStringLiteral("SQLite %1").arg(QLatin1String(sqlite3_libversion()));
}

} // namespace quillmere
