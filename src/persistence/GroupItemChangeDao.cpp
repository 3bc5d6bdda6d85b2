#include "persistence/GroupItemChangeDao.h"

#include "model/ImageRecord.h"

namespace quillmere {

BoundValues GroupItemChangeDao::insertValues(const PositionedImageItemA &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getPosition())
        .addIdOf(record.getImage());
}

BoundValues GroupItemChangeDao::updateValues(const PositionedImageItemA &record, ParentId)
{
    return BoundValues().add(record.getPosition()).addIdOf(record.getImage()).add(record.getId());
}

std::shared_ptr<PositionedImageItemA> GroupItemChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<PositionedImageItemA>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setPosition(row.integer(2));
    record->setImage(storedStub<ImageRecord>(row.integer(3)));
    return record;
}

const std::vector<PartSlot<PositionedImageItemA>> &GroupItemChangeDao::parts()
{
    using Slot = PartSlot<PositionedImageItemA>;
    static const std::vector<Slot> entries {
        Slot::of<ImageRecord>([](const PositionedImageItemA &r) { return r.getImage(); }),
    };
    return entries;
}

} // namespace quillmere
