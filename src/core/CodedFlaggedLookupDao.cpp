#include "core/CodedFlaggedLookupDao.h"

#include "core/GeneratedKeyStatement.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

#include <stdexcept>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.CodedFlaggedLookupDao");
    return instance;
}

void log(const char *operation, const CodedFlaggedLookup &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

QVariantList values(const CodedFlaggedLookup &record)
{
    if (!record.getName())
        throw platform::NullValueError(QStringLiteral("The coded lookup entry has no name"));
    if (!record.getFlag())
        throw platform::NullValueError(QStringLiteral("The coded lookup entry has no flag"));
    return { SqlValues::text(record.getName()),
        QString::fromLatin1(CodedFlaggedLookupDao::CODE_TEXT),
        SqlValues::boolean(record.getFlag()) };
}

} // namespace

RecordList<CodedFlaggedLookup> CodedFlaggedLookupDao::findAll(ResultRowReader &connection) const
{
    auto records = makeRecordList<CodedFlaggedLookup>();
    auto rows = connection.executeQuery(
        QStringLiteral("SELECT id, name, code, flag FROM coded_flagged_lookup ORDER BY id"));
    while (rows.next()) {
        auto record = std::make_shared<CodedFlaggedLookup>();
        record->setId(rows.getInt(1));
        record->setName(rows.getText(2));
        const auto code = rows.getText(3);
        if (!code)
            throw platform::NullValueError(QStringLiteral("A coded lookup entry has no code"));
        if (code->isEmpty())
            throw std::out_of_range("A coded lookup entry has an empty code");
        record->setCode(code->at(0));
        record->setFlag(rows.getBool(4));
        records->push_back(std::move(record));
    }
    return records;
}

void CodedFlaggedLookupDao::insert(ResultRowReader &connection, CodedFlaggedLookup &record) const
{
    log("insert", record);
    connection.executeUpdate(
        QStringLiteral("INSERT INTO coded_flagged_lookup (name, code, flag) VALUES (?, ?, ?)"),
        values(record));
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int CodedFlaggedLookupDao::update(
    ResultRowReader &connection, const CodedFlaggedLookup &record) const
{
    log("update", record);
    QVariantList params = values(record);
    params << SqlValues::integer(record.getId());
    return connection.executeUpdate(
        QStringLiteral("UPDATE coded_flagged_lookup SET name = ?, code = ?, flag = ? WHERE id = ?"),
        params);
}

int CodedFlaggedLookupDao::remove(
    ResultRowReader &connection, const CodedFlaggedLookup &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM coded_flagged_lookup WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

} // namespace quillmere
