#include "core/NamedItemDaoA.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

namespace quillmere {

namespace {
const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.NamedItemDaoA");
    return instance;
}

constexpr const char *SELECT_SQL = "SELECT id, name FROM simple_lookup_a ORDER BY id";
constexpr const char *INSERT_SQL = "INSERT INTO simple_lookup_a (name) VALUES (?)";
constexpr const char *UPDATE_SQL = "UPDATE simple_lookup_a SET name = ? WHERE id = ?";
constexpr const char *DELETE_SQL = "DELETE FROM simple_lookup_a WHERE id = ?";

QVariant requiredName(const SimpleLookupA &record)
{
    if (!record.getName())
        throw platform::NullValueError(QStringLiteral("A lookup entry needs its name"));
    return SqlValues::text(record.getName());
}
} // namespace

RecordList<SimpleLookupA> NamedItemDaoA::findAll(ResultRowReader &context) const
{
    RecordList<SimpleLookupA> records = makeRecordList<SimpleLookupA>();
    ResultSet rows = context.executeQuery(QString::fromLatin1(SELECT_SQL));
    while (rows.next()) {
        auto record = std::make_shared<SimpleLookupA>();
        record->setId(rows.optInt(1));
        record->setName(rows.getText(2));
        records->push_back(std::move(record));
    }
    return records;
}

void NamedItemDaoA::insert(ResultRowReader &context, SimpleLookupA &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "insert " << record.toString().toStdString());
    const QVariant name = requiredName(record);
    context.executeUpdate(QString::fromLatin1(INSERT_SQL), { name });
    record.setId(GeneratedKeyStatement::readGeneratedKey(context));
}

int NamedItemDaoA::update(ResultRowReader &context, const SimpleLookupA &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "update " << record.toString().toStdString());
    const QVariant name = requiredName(record);
    return context.executeUpdate(
        QString::fromLatin1(UPDATE_SQL), { name, SqlValues::integer(record.getId()) });
}

int NamedItemDaoA::remove(ResultRowReader &context, const SimpleLookupA &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "delete " << record.toString().toStdString());
    return context.executeUpdate(
        QString::fromLatin1(DELETE_SQL), { SqlValues::integer(record.getId()) });
}

} // namespace quillmere
