/*
 * Loads and writes the name of lookup items. Loading, inserting and updating each register their
 * SQL under a fixed key on the connection and then run it by that key, so repeated calls can reuse
 * the prepared statement; remove sends its SQL directly. Loading and updating demand an id and
 * throw without one, whereas insert ignores any id present and replaces it with the generated key.
 */
#include "core/LookupItemDao.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <QSqlQuery>

#include <log4cxx/logger.h>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.LookupItemDao");
    return instance;
}

void log(const char *operation, const LookupItem &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

// Turns a missing id into an error; bound as NULL it would silently match no row.
QVariant requiredId(const LookupItem &record)
{
    if (!record.getId())
        throw platform::NullValueError(QStringLiteral("The lookup item has no id"));
    return SqlValues::integer(record.getId());
}

} // namespace

int LookupItemDao::remove(ResultRowReader &connection, const LookupItem &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM lookup_item WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

void LookupItemDao::loadName(ResultRowReader &connection, LookupItem &record) const
{
    const QString key = QLatin1String(LOAD_KEY);
    // Has to come before the execute call, which refers to the statement by key alone.
    connection.cachedStatement(key, QStringLiteral("SELECT name FROM lookup_item WHERE id = ?"));
    const QVariant id = requiredId(record);
    auto rows = connection.executeStoredQuery(ResultRowReader::binding({ id }), key);
    // The id is unique, so one step is enough.
    if (rows.next())
        record.setName(rows.getText(1));
}

// The name is not checked for presence, unlike the mandatory fields of other records.
void LookupItemDao::insert(ResultRowReader &connection, LookupItem &record) const
{
    log("insert", record);
    const QString key = QLatin1String(INSERT_KEY);
    connection.cachedStatement(key, QStringLiteral("INSERT INTO lookup_item (name) VALUES (?)"));
    connection.executeStoredUpdate(
        ResultRowReader::binding({ SqlValues::text(record.getName()) }), key);
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int LookupItemDao::update(ResultRowReader &connection, const LookupItem &record) const
{
    log("update", record);
    const QString key = QLatin1String(UPDATE_KEY);
    connection.cachedStatement(key, QStringLiteral("UPDATE lookup_item SET name = ? WHERE id = ?"));
    const QVariant id = requiredId(record);
    // Values bind by position: the name fills the SET placeholder and the id the WHERE one. A
    // result of 0 means no row has the id.
    return connection.executeStoredUpdate(
        ResultRowReader::binding({ SqlValues::text(record.getName()), id }), key);
}

} // namespace quillmere
