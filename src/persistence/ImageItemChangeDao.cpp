#include "persistence/ImageItemChangeDao.h"

#include "model/ImageRecord.h"

namespace quillmere {

RecordList<PositionedImageItemC> ImageItemChangeDao::listByGroup(
    ResultRowReader &context, std::optional<int32_t> groupId) const
{
    RecordList<PositionedImageItemC> records = makeRecordList<PositionedImageItemC>();
    const QString sql = QLatin1String(SELECT_SQL) + QLatin1String(GROUP_CONDITION);
    for (const StoredRow &row : ChangeSql::query(context, sql, BoundValues().add(groupId)))
        records->push_back(fromRow(row));
    return records;
}

BoundValues ImageItemChangeDao::insertValues(const PositionedImageItemC &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getGroupId())
        .add(record.getPosition())
        .addIdOf(record.getImage());
}

BoundValues ImageItemChangeDao::updateValues(const PositionedImageItemC &record, ParentId)
{
    return BoundValues()
        .add(record.getGroupId())
        .add(record.getPosition())
        .addIdOf(record.getImage())
        .add(record.getId());
}

std::shared_ptr<PositionedImageItemC> ImageItemChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<PositionedImageItemC>();
    record->setId(row.integer(0));
    record->setImage(storedStub<ImageRecord>(row.integer(1)));
    record->setPosition(row.integer(2));
    record->setParentId(row.integer(3));
    record->setGroupId(row.positiveId(4));
    return record;
}

const std::vector<PartSlot<PositionedImageItemC>> &ImageItemChangeDao::parts()
{
    using Slot = PartSlot<PositionedImageItemC>;
    static const std::vector<Slot> entries {
        Slot::of<ImageRecord>([](const PositionedImageItemC &r) { return r.getImage(); }),
    };
    return entries;
}

} // namespace quillmere
