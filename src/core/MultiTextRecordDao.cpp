#include "core/MultiTextRecordDao.h"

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
        = log4cxx::Logger::getLogger("quillmere.core.MultiTextRecordDao");
    return instance;
}

constexpr const char *SELECT_SQL
    = "SELECT id, name, text1, text2, text3, text4, text5, text6, text7, text8, text9, text10, "
      "text11, text12, flag FROM text_details_record";
constexpr const char *ID_CONDITION = " WHERE id = ?";
constexpr const char *ORDER = " ORDER BY id";
constexpr const char *INSERT_SQL
    = "INSERT INTO text_details_record (name, text1, text2, text3, text4, text5, text6, text7, "
      "text8, text9, text10, text11, text12, flag) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char *UPDATE_SQL
    = "UPDATE text_details_record SET name = ?, text1 = ?, text2 = ?, text3 = ?, text4 = ?, "
      "text5 = ?, text6 = ?, text7 = ?, text8 = ?, text9 = ?, text10 = ?, text11 = ?, "
      "text12 = ?, flag = ? WHERE id = ?";
constexpr const char *DELETE_SQL = "DELETE FROM text_details_record WHERE id = ?";

// The name, the twelve texts and the flag, in column order.
QVariantList rowValues(const TextDetailsRecord &record)
{
    if (!record.getName())
        throw platform::NullValueError(QStringLiteral("A text details record needs its name"));
    return {
        SqlValues::text(record.getName()),
        SqlValues::text(record.getText1()),
        SqlValues::text(record.getText2()),
        SqlValues::text(record.getText3()),
        SqlValues::text(record.getText4()),
        SqlValues::text(record.getText5()),
        SqlValues::text(record.getText6()),
        SqlValues::text(record.getText7()),
        SqlValues::text(record.getText8()),
        SqlValues::text(record.getText9()),
        SqlValues::text(record.getText10()),
        SqlValues::text(record.getText11()),
        SqlValues::text(record.getText12()),
        SqlValues::boolean(record.getFlag()),
    };
}
} // namespace

RecordList<TextDetailsRecord> MultiTextRecordDao::find(
    ResultRowReader &context, std::optional<int32_t> id) const
{
    QString sql = QString::fromLatin1(SELECT_SQL);
    QVariantList params;
    if (id) {
        sql += QLatin1String(ID_CONDITION);
        params.append(SqlValues::integer(id));
    }
    sql += QLatin1String(ORDER);
    RecordList<TextDetailsRecord> records = makeRecordList<TextDetailsRecord>();
    ResultSet rows = context.executeQuery(sql, params);
    while (rows.next()) {
        auto record = std::make_shared<TextDetailsRecord>();
        record->setFlag(false);
        record->setId(rows.optInt(1));
        record->setName(rows.getText(2));
        record->setText1(rows.getText(3));
        record->setText2(rows.getText(4));
        record->setText3(rows.getText(5));
        record->setText4(rows.getText(6));
        record->setText5(rows.getText(7));
        record->setText6(rows.getText(8));
        record->setText7(rows.getText(9));
        record->setText8(rows.getText(10));
        record->setText9(rows.getText(11));
        record->setText10(rows.getText(12));
        record->setText11(rows.getText(13));
        record->setText12(rows.getText(14));
        record->setFlag(rows.getBool(15));
        records->push_back(std::move(record));
    }
    return records;
}

std::shared_ptr<TextDetailsRecord> MultiTextRecordDao::findFirst(
    ResultRowReader &context, int32_t id) const
{
    RecordList<TextDetailsRecord> records = find(context, id);
    if (records->empty())
        throw std::out_of_range("no text details record with this id");
    return records->front();
}

void MultiTextRecordDao::insert(ResultRowReader &context, TextDetailsRecord &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "insert " << record.toString().toStdString());
    context.executeUpdate(QString::fromLatin1(INSERT_SQL), rowValues(record));
    record.setId(GeneratedKeyStatement::readGeneratedKey(context));
}

int MultiTextRecordDao::update(ResultRowReader &context, const TextDetailsRecord &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), record.toString().toStdString() << " updated");
    QVariantList params = rowValues(record);
    params.append(SqlValues::integer(record.getId()));
    return context.executeUpdate(QString::fromLatin1(UPDATE_SQL), params);
}

int MultiTextRecordDao::remove(ResultRowReader &context, const TextDetailsRecord &record) const
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), "delete " << record.toString().toStdString());
    return context.executeUpdate(
        QString::fromLatin1(DELETE_SQL), { SqlValues::integer(record.getId()) });
}

void MultiTextRecordDao::saveIfChanged(ResultRowReader &context, const TextDetailsRecord &stored,
    const TextDetailsRecord &edited) const
{
    LOG4CXX_DEBUG(logger(), "saveIfChanged");
    if (!edited.deepEquals(&stored))
        update(context, edited);
    LOG4CXX_DEBUG(logger(), "saveIfChanged done");
}

} // namespace quillmere
