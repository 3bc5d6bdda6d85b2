/*
 * Maps lookup_group_member rows to records and back, with one statement per call. Writing methods
 * check the mandatory fields while building the parameter list, so a missing name or flag throws
 * before any SQL runs. An insert puts the generated key on the record; update and remove find the
 * row by that id and return the number of rows they touched.
 */
#include "core/LookupGroupMemberDao.h"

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
        = log4cxx::Logger::getLogger("quillmere.core.LookupGroupMemberDao");
    return instance;
}

void log(const char *operation, const LookupGroupMember &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

// Tests presence, not content: a flag that is false passes, while an absent one throws, for
// example with "The group member has no first flag". The bool branch is chosen at compile time, so
// T has to be bool or a type that SqlValues::text accepts.
template<typename T>
QVariant required(const std::optional<T> &value, const char *what)
{
    if (!value)
        throw platform::NullValueError(
            QStringLiteral("The group member has no %1").arg(QLatin1String(what)));
    if constexpr (std::is_same_v<T, bool>)
        return SqlValues::boolean(value);
    else
        return SqlValues::text(value);
}

} // namespace

// Reads columns by position, so the SELECT list and the indexes below must change together. An
// empty table gives an empty list.
RecordList<LookupGroupMember> LookupGroupMemberDao::findAll(ResultRowReader &connection) const
{
    auto records = makeRecordList<LookupGroupMember>();
    auto rows = connection.executeQuery(QStringLiteral(
        "SELECT id, name, number, first_flag, second_flag FROM lookup_group_member ORDER BY id"));
    while (rows.next()) {
        auto record = std::make_shared<LookupGroupMember>();
        record->setId(rows.getInt(1));
        record->setName(rows.getText(2));
        record->setNumber(rows.getInt(3));
        record->setFirstFlag(rows.getBool(4));
        record->setSecondFlag(rows.getBool(5));
        records->push_back(std::move(record));
    }
    return records;
}

void LookupGroupMemberDao::insert(ResultRowReader &connection, LookupGroupMember &record) const
{
    log("insert", record);
    // Braced lists are evaluated left to right, so a record lacking several mandatory fields is
    // reported for the name first. The number is optional and goes in unchecked.
    const QVariantList params { required(record.getName(), "name"),
        SqlValues::integer(record.getNumber()), required(record.getFirstFlag(), "first flag"),
        required(record.getSecondFlag(), "second flag") };
    connection.executeUpdate(QStringLiteral("INSERT INTO lookup_group_member (name, number, "
                                            "first_flag, second_flag) VALUES (?, ?, ?, ?)"),
        params);
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int LookupGroupMemberDao::update(ResultRowReader &connection, const LookupGroupMember &record) const
{
    log("update", record);
    // The first flag is neither checked nor written, so a record without one can still be updated.
    // The order follows the placeholders, with the id last for the WHERE clause.
    const QVariantList params { required(record.getName(), "name"),
        SqlValues::integer(record.getNumber()), required(record.getSecondFlag(), "second flag"),
        SqlValues::integer(record.getId()) };
    return connection.executeUpdate(
        QStringLiteral(
            "UPDATE lookup_group_member SET name = ?, number = ?, second_flag = ? WHERE id = ?"),
        params);
}

// A record without an id binds NULL, which equals no id, so nothing is deleted and the count is 0.
int LookupGroupMemberDao::remove(ResultRowReader &connection, const LookupGroupMember &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM lookup_group_member WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

} // namespace quillmere
