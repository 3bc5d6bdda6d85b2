#include "persistence/NotedImageChangeDao.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"

namespace quillmere {

BoundValues NotedImageChangeDao::insertValues(const CaptionedImageRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getPosition())
        .addIdOf(record.getCaption())
        .addIdOf(record.getImage());
}

BoundValues NotedImageChangeDao::updateValues(const CaptionedImageRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getPosition())
        .addIdOf(record.getCaption())
        .addIdOf(record.getImage())
        .add(record.getId());
}

std::shared_ptr<CaptionedImageRecord> NotedImageChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<CaptionedImageRecord>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setPosition(row.integer(2));
    record->setCaption(storedStub<LookupItem>(row.integer(3)));
    record->setImage(storedStub<ImageRecord>(row.integer(4)));
    return record;
}

const std::vector<PartSlot<CaptionedImageRecord>> &NotedImageChangeDao::parts()
{
    using Slot = PartSlot<CaptionedImageRecord>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const CaptionedImageRecord &r) { return r.getCaption(); }),
        Slot::of<ImageRecord>([](const CaptionedImageRecord &r) { return r.getImage(); }),
    };
    return entries;
}

} // namespace quillmere
