#include "persistence/NotedImageEntryChangeDao.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"

namespace quillmere {

BoundValues NotedImageEntryChangeDao::insertValues(const NamedLookupRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getName())
        .add(record.getNumber())
        .addIdOf(record.getLookupItem())
        .addIdOf(record.getImage());
}

BoundValues NotedImageEntryChangeDao::updateValues(const NamedLookupRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getName())
        .add(record.getNumber())
        .addIdOf(record.getLookupItem())
        .addIdOf(record.getImage())
        .add(record.getId());
}

std::shared_ptr<NamedLookupRecord> NotedImageEntryChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<NamedLookupRecord>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setName(row.text(2));
    record->setNumber(row.integer(3));
    record->setLookupItem(storedStub<LookupItem>(row.integer(4)));
    record->setImage(storedStub<ImageRecord>(row.integer(5)));
    return record;
}

const std::vector<PartSlot<NamedLookupRecord>> &NotedImageEntryChangeDao::parts()
{
    using Slot = PartSlot<NamedLookupRecord>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const NamedLookupRecord &r) { return r.getLookupItem(); }),
        Slot::of<ImageRecord>([](const NamedLookupRecord &r) { return r.getImage(); }),
    };
    return entries;
}

} // namespace quillmere
