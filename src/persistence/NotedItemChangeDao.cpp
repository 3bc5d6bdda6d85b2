#include "persistence/NotedItemChangeDao.h"

#include "model/ImageRecord.h"

namespace quillmere {

BoundValues NotedItemChangeDao::insertValues(const PositionedImageItemB &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getPosition())
        .addIdOf(record.getImage());
}

BoundValues NotedItemChangeDao::updateValues(const PositionedImageItemB &record, ParentId)
{
    return BoundValues().add(record.getPosition()).addIdOf(record.getImage()).add(record.getId());
}

std::shared_ptr<PositionedImageItemB> NotedItemChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<PositionedImageItemB>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setPosition(row.integer(2));
    record->setImage(storedStub<ImageRecord>(row.integer(3)));
    return record;
}

const std::vector<PartSlot<PositionedImageItemB>> &NotedItemChangeDao::parts()
{
    using Slot = PartSlot<PositionedImageItemB>;
    static const std::vector<Slot> entries {
        Slot::of<ImageRecord>([](const PositionedImageItemB &r) { return r.getImage(); }),
    };
    return entries;
}

} // namespace quillmere
