#include "persistence/OwnerValueChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/TextProfileRecord.h"

namespace quillmere {

BoundValues OwnerValueChangeDao::insertValues(const ItemListEntryA &record, ParentId)
{
    return BoundValues()
        .add(record.getNumber())
        .addIdOf(record.getLinkedRecord())
        .add(record.getPosition());
}

BoundValues OwnerValueChangeDao::updateValues(const ItemListEntryA &record, ParentId)
{
    return BoundValues()
        .addIdOf(record.getLinkedRecord())
        .add(record.getPosition())
        .add(record.getId());
}

std::shared_ptr<ItemListEntryA> OwnerValueChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<ItemListEntryA>();
    record->setId(row.integer(0));
    record->setNumber(row.integer(1));
    record->setLinkedRecord(storedStub<TextProfileRecord>(row.integer(2)));
    record->setPosition(row.integer(3));
    return record;
}

const std::vector<ReferenceSlot<ItemListEntryA>> &OwnerValueChangeDao::references()
{
    using Slot = ReferenceSlot<ItemListEntryA>;
    static const std::vector<Slot> entries {
        Slot::of<TextProfileRecord>([](const ItemListEntryA &r) { return r.getLinkedRecord(); },
            [](ItemListEntryA &r, std::shared_ptr<TextProfileRecord> v) {
                r.setLinkedRecord(std::move(v));
            },
            &RecordRegistry::getTextProfileRecordMap),
    };
    return entries;
}

} // namespace quillmere
