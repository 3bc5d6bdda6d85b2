#include "core/RecordStoreDao.h"

#include "core/GeneratedKeyStatement.h"
#include "core/OwnedPartChange.h"
#include "core/RecordDaoConstants.h"
#include "core/ResultRowReader.h"
#include "core/SqlValues.h"

#include <log4cxx/logger.h>

#include <stdexcept>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &logger()
{
    static const log4cxx::LoggerPtr instance
        = log4cxx::Logger::getLogger("quillmere.core.RecordStoreDao");
    return instance;
}

void log(const char *operation, const TextProfileRecord &record)
{
    if (logger()->isDebugEnabled())
        LOG4CXX_DEBUG(logger(), operation << ' ' << record.toString().toStdString());
}

// The row's columns after the id, in the order of the insert.
const char *const COLUMNS = "name, second_text, first_number, second_number, third_text, "
                            "fourth_text, fifth_text, sixth_text, seventh_text, eighth_text, "
                            "third_number, fourth_number, first_flag, second_flag, ninth_text, "
                            "fifth_number, first_part_id, second_part_id, first_amount, "
                            "second_amount, third_flag";

QVariantList rowValues(const TextProfileRecord &r)
{
    return { SqlValues::text(r.getName()), SqlValues::text(r.getSecondText()),
        SqlValues::integer(r.getFirstNumber()), SqlValues::integer(r.getSecondNumber()),
        SqlValues::text(r.getThirdText()), SqlValues::text(r.getFourthText()),
        SqlValues::text(r.getFifthText()), SqlValues::text(r.getSixthText()),
        SqlValues::text(r.getSeventhText()), SqlValues::text(r.getEighthText()),
        SqlValues::integer(r.getThirdNumber()), SqlValues::integer(r.getFourthNumber()),
        SqlValues::boolean(r.getFirstFlag()), SqlValues::boolean(r.getSecondFlag()),
        SqlValues::text(r.getNinthText()), SqlValues::integer(r.getFifthNumber()),
        SqlValues::referenceId(r.getFirstPart()), SqlValues::referenceId(r.getSecondPart()),
        SqlValues::real(r.getFirstAmount()), SqlValues::real(r.getSecondAmount()),
        SqlValues::boolean(r.getThirdFlag()) };
}

} // namespace

int RecordStoreDao::deleteById(ResultRowReader &connection, const TextProfileRecord &record) const
{
    log("delete", record);
    return connection.executeUpdate(QStringLiteral("DELETE FROM text_profile_record WHERE id = ?"),
        { SqlValues::integer(record.getId()) });
}

void RecordStoreDao::deleteWithParts(
    ResultRowReader &connection, const TextProfileRecord &record) const
{
    LOG4CXX_DEBUG(logger(), "delete with parts: start");
    const auto &daos = RecordDaoConstants::get();
    daos.RECORD_STORE_DAO.deleteById(connection, record);
    if (record.getFirstPart())
        daos.LOOKUP_ITEM_DAO.remove(connection, *record.getFirstPart());
    if (record.getSecondPart())
        daos.STATEMENT_CACHE_DAO.remove(connection, *record.getSecondPart());
    LOG4CXX_DEBUG(logger(), "delete with parts: done");
}

RecordList<TextProfileRecord> RecordStoreDao::query(
    ResultRowReader &connection, const QString &condition, const QVariantList &params) const
{
    auto records = makeRecordList<TextProfileRecord>();
    auto rows = connection.executeQuery(
        QStringLiteral("SELECT id, %1 FROM text_profile_record%2 ORDER BY id")
            .arg(QLatin1String(COLUMNS), condition),
        params);
    while (rows.next()) {
        auto r = std::make_shared<TextProfileRecord>();
        // NULL keeps the constructor's default where the column is optional.
        const auto setIfPresent = [&](int column, auto setter) {
            if (!rows.isNull(column))
                ((*r).*setter)(rows.optInt(column));
        };
        r->setId(rows.getInt(1));
        r->setName(rows.getText(2));
        r->setSecondText(rows.getText(3));
        r->setFirstNumber(rows.getInt(4));
        setIfPresent(5, &TextProfileRecord::setSecondNumber);
        r->setThirdText(rows.getText(6));
        r->setFourthText(rows.getText(7));
        r->setFifthText(rows.getText(8));
        r->setSixthText(rows.getText(9));
        r->setSeventhText(rows.getText(10));
        r->setEighthText(rows.getText(11));
        setIfPresent(12, &TextProfileRecord::setThirdNumber);
        setIfPresent(13, &TextProfileRecord::setFourthNumber);
        if (!rows.isNull(14))
            r->setFirstFlag(rows.optBool(14));
        if (!rows.isNull(15))
            r->setSecondFlag(rows.optBool(15));
        r->setNinthText(rows.getText(16));
        setIfPresent(17, &TextProfileRecord::setFifthNumber);
        r->setFirstPart(LookupItem::fromStoredId(rows.getInt(18)));
        r->setSecondPart(ImageRecord::fromStoredId(rows.getInt(19)));
        if (!rows.isNull(20))
            r->setFirstAmount(rows.optDouble(20));
        if (!rows.isNull(21))
            r->setSecondAmount(rows.optDouble(21));
        r->setThirdFlag(rows.getBool(22));
        records->push_back(std::move(r));
    }
    return records;
}

RecordList<TextProfileRecord> RecordStoreDao::findProfiles(
    ResultRowReader &connection, const std::optional<QString> &name) const
{
    if (!name)
        return query(connection, QString(), {});
    return query(connection, QStringLiteral(" WHERE name = ?"), { SqlValues::text(name) });
}

std::shared_ptr<TextProfileRecord> RecordStoreDao::findById(
    ResultRowReader &connection, std::optional<int32_t> id) const
{
    const auto list
        = query(connection, QStringLiteral(" WHERE id = ?"), { SqlValues::integer(id) });
    if (list->empty())
        throw std::out_of_range("No profile has this id");
    auto record = list->front();
    const auto &daos = RecordDaoConstants::get();
    if (record->getFirstPart())
        daos.LOOKUP_ITEM_DAO.loadName(connection, *record->getFirstPart());
    if (record->getSecondPart())
        daos.STATEMENT_CACHE_DAO.loadById(connection, *record->getSecondPart());
    return record;
}

void RecordStoreDao::save(
    ResultRowReader &connection, const TextProfileRecord &stored, TextProfileRecord &edited) const
{
    LOG4CXX_DEBUG(logger(), "save: start");
    const auto first
        = OwnedPartChange::begin(connection, stored.getFirstPart(), edited.getFirstPart());
    const auto second
        = OwnedPartChange::begin(connection, stored.getSecondPart(), edited.getSecondPart());
    if (first.rowChanged() || second.rowChanged() || !edited.fieldsEqual(&stored))
        update(connection, edited);
    first.end(connection);
    second.end(connection);
    LOG4CXX_DEBUG(logger(), "save: done");
}

void RecordStoreDao::insertProfile(ResultRowReader &connection, TextProfileRecord &record) const
{
    log("insert", record);
    connection.executeUpdate(QStringLiteral("INSERT INTO text_profile_record (%1) VALUES (?, ?, ?, "
                                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(QLatin1String(COLUMNS)),
        rowValues(record));
    record.setId(GeneratedKeyStatement::readGeneratedKey(connection));
}

int RecordStoreDao::update(ResultRowReader &connection, const TextProfileRecord &record) const
{
    log("update", record);
    QVariantList params = rowValues(record);
    params << SqlValues::integer(record.getId());
    return connection.executeUpdate(
        QStringLiteral(
            "UPDATE text_profile_record SET name = ?, second_text = ?, first_number = ?, "
            "second_number = ?, third_text = ?, fourth_text = ?, fifth_text = ?, sixth_text = ?, "
            "seventh_text = ?, eighth_text = ?, third_number = ?, fourth_number = ?, "
            "first_flag = ?, second_flag = ?, ninth_text = ?, fifth_number = ?, "
            "first_part_id = ?, second_part_id = ?, first_amount = ?, second_amount = ?, "
            "third_flag = ? WHERE id = ?"),
        params);
}

} // namespace quillmere
