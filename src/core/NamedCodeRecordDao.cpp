#include "core/NamedCodeRecordDao.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

#include <stdexcept>

namespace quillmere {

using platform::NullValueError;

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.NamedCodeRecordDao");
    return instance;
}

void log(const char *operation, const NamedCodeRecord &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

void fail(const char *what)
{
    throw NullValueError(
        QStringLiteral("The named code record has no %1").arg(QLatin1String(what)));
}

// The values both changing statements write, in their order.
QVariantList rowValues(const NamedCodeRecord &record)
{
    if (!record.getName())
        fail("name");
    const auto linked = record.getLinkedRecord();
    if (!linked || !linked->getId())
        fail("linked record");
    if (!record.getThirdCode())
        fail("third code");
    const auto owned = record.getLookupItem();
    if (owned && !owned->getId())
        fail("id of its lookup item");
    return { SqlValues::text(record.getName()), SqlValues::integer(linked->getId()),
        SqlValues::character(record.getFirstCode()), SqlValues::character(record.getSecondCode()),
        SqlValues::character(record.getThirdCode()), SqlValues::integer(record.getNumber()),
        owned ? SqlValues::integer(owned->getId()) : SqlValues::null() };
}

// The first character of a code column; absent for NULL unless the code is required.
std::optional<QChar> code(const ResultSet &rows, int column, bool required)
{
    const auto text = rows.getText(column);
    if (!text) {
        if (required)
            fail("third code");
        return std::nullopt;
    }
    if (text->isEmpty())
        throw std::out_of_range("A named code record holds an empty code");
    return text->at(0);
}

} // namespace

int NamedCodeRecordDao::remove(ResultRowReader &connection, const NamedCodeRecord &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM named_code_record WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

RecordList<NamedCodeRecord> NamedCodeRecordDao::findAll(ResultRowReader &connection) const
{
    auto records = makeRecordList<NamedCodeRecord>();
    auto rows = connection.executeQuery(QStringLiteral(
        "SELECT id, name, linked_record_id, first_code, second_code, third_code, number, "
        "lookup_item_id, calendar_date FROM named_code_record ORDER BY id"));
    while (rows.next()) {
        auto record = std::make_shared<NamedCodeRecord>();
        record->setId(rows.getInt(1));
        record->setName(rows.getText(2));
        auto linked = std::make_shared<FlaggedLookupG>();
        linked->setId(rows.getInt(3));
        record->setLinkedRecord(std::move(linked));
        record->setFirstCode(code(rows, 4, false));
        record->setSecondCode(code(rows, 5, false));
        record->setThirdCode(code(rows, 6, true));
        record->setNumber(rows.getInt(7));
        record->setLookupItem(LookupItem::fromStoredId(rows.getInt(8)));
        record->setCalendarDate(rows.getDate(9));
        records->push_back(std::move(record));
    }
    return records;
}

void NamedCodeRecordDao::insert(ResultRowReader &connection, NamedCodeRecord &record) const
{
    log("insert", record);
    QVariantList params = rowValues(record);
    if (!record.getCalendarDate())
        fail("calendar date");
    params << SqlValues::date(record.getCalendarDate());
    connection.executeUpdate(
        QStringLiteral("INSERT INTO named_code_record (name, linked_record_id, first_code, "
                       "second_code, third_code, number, lookup_item_id, calendar_date) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        params);
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int NamedCodeRecordDao::update(ResultRowReader &connection, const NamedCodeRecord &record) const
{
    log("update", record);
    QVariantList params = rowValues(record);
    params << SqlValues::integer(record.getId());
    return connection.executeUpdate(
        QStringLiteral("UPDATE named_code_record SET name = ?, linked_record_id = ?, "
                       "first_code = ?, second_code = ?, third_code = ?, number = ?, "
                       "lookup_item_id = ? WHERE id = ?"),
        params);
}

} // namespace quillmere
