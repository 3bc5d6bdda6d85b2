/*
 * Turns dated measures into bound values and rows back into measures, with the numeric code stored
 * as a single letter. insertValues and updateValues both pass through requiredCode, so a measure
 * without a code throws before its values are built, while reading accepts a missing code.
 */
#include "persistence/CodedDateChangeDao.h"

#include "platform/base/Errors.h"

namespace quillmere {

namespace {
// The code is kept as the one-letter text of its character value.
std::optional<QChar> codeLetter(std::optional<int16_t> code)
{
    // A code of 65 is stored as "A", and fromRow turns "A" back into 65.
    return code ? std::optional<QChar>(QChar(char16_t(*code))) : std::nullopt;
}

std::optional<QChar> requiredCode(const DatedMeasureRecord &record)
{
    if (!record.getSmallNumber())
        throw platform::NullValueError(QStringLiteral("A dated measure needs its code"));
    return codeLetter(record.getSmallNumber());
}
} // namespace

RecordList<DatedMeasureRecord> CodedDateChangeDao::list(
    ResultRowReader &context, std::optional<int32_t> ownerId, std::optional<int16_t> code) const
{
    // Two arguments select the inherited list, so this does not call itself.
    if (!code)
        return list(context, ownerId);
    RecordList<DatedMeasureRecord> records = makeRecordList<DatedMeasureRecord>();
    const QString sql = QLatin1String(SELECT_SQL) + QLatin1String(CODE_CONDITION);
    for (const StoredRow &row :
        ChangeSql::query(context, sql, BoundValues().add(ownerId).addCode(codeLetter(code))))
        records->push_back(fromRow(row));
    return records;
}

BoundValues CodedDateChangeDao::insertValues(const DatedMeasureRecord &record, ParentId)
{
    const std::optional<QChar> code = requiredCode(record);
    return BoundValues()
        .add(record.getFirstNumber())
        .add(record.getSecondNumber())
        .addCode(code)
        .add(record.getDate())
        .add(record.getValue());
}

// The order follows UPDATE_SQL, where the amount comes first, and differs from the insert. The
// entry's id is left out, so an update does not move a measure to another entry.
BoundValues CodedDateChangeDao::updateValues(const DatedMeasureRecord &record, ParentId)
{
    const std::optional<QChar> code = requiredCode(record);
    return BoundValues()
        .add(record.getValue())
        .add(record.getSecondNumber())
        .addCode(code)
        .add(record.getDate())
        .add(record.getId());
}

std::shared_ptr<DatedMeasureRecord> CodedDateChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<DatedMeasureRecord>();
    record->setId(row.integer(0));
    record->setFirstNumber(row.integer(1));
    record->setSecondNumber(row.integer(2));
    const std::optional<QString> code = row.text(3);
    // Only the first character counts; NULL or empty text gives no code.
    record->setSmallNumber(code && !code->isEmpty()
            ? std::optional<int16_t>(int16_t(code->at(0).unicode()))
            : std::nullopt);
    record->setDate(row.dateTime(4));
    record->setValue(row.real(5));
    return record;
}

} // namespace quillmere
