#include "core/NamedItemDaoB.h"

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
        = log4cxx::Logger::getLogger("quillmere.core.NamedItemDaoB");
    return instance;
}

constexpr const char *SELECT_SQL = "SELECT id, name FROM simple_lookup_b ORDER BY id";
constexpr const char *INSERT_SQL = "INSERT INTO simple_lookup_b (name) VALUES (?)";
constexpr const char *UPDATE_SQL = "UPDATE simple_lookup_b SET name = ? WHERE id = ?";
constexpr const char *DELETE_SQL = "DELETE FROM simple_lookup_b WHERE id = ?";

QVariant requiredName(const SimpleLookupB &record)
{
    if (!record.getName())
        throw platform::NullValueError(QStringLiteral("A lookup entry needs its name"));
    return SqlValues::text(record.getName());
}
} // namespace

RecordList<SimpleLookupB> NamedItemDaoB::findAll(ResultRowReader &context) const
{
    RecordList<SimpleLookupB> records = makeRecordList<SimpleLookupB>();
    ResultSet rows = context.executeQuery(QString::fromLatin1(SELECT_SQL));
    while (rows.next()) {
        auto record = std::make_shared<SimpleLookupB>();
        record->setId(rows.optInt(1));
        record->setName(rows.getText(2));
        records->push_back(std::move(record));
    }
    return records;
}

void NamedItemDaoB::insert(ResultRowReader &context, SimpleLookupB &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "insert " << record.toString().toStdString());
    const QVariant name = requiredName(record);
    context.executeUpdate(QString::fromLatin1(INSERT_SQL), { name });
    record.setId(GeneratedKeyStatement::readGeneratedKey(context));
}

int NamedItemDaoB::update(ResultRowReader &context, const SimpleLookupB &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "update " << record.toString().toStdString());
    const QVariant name = requiredName(record);
    return context.executeUpdate(
        QString::fromLatin1(UPDATE_SQL), { name, SqlValues::integer(record.getId()) });
}

int NamedItemDaoB::remove(ResultRowReader &context, const SimpleLookupB &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "delete " << record.toString().toStdString());
    return context.executeUpdate(
        QString::fromLatin1(DELETE_SQL), { SqlValues::integer(record.getId()) });
}

} // namespace quillmere
