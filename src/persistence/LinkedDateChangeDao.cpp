#include "persistence/LinkedDateChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/SimpleLookupA.h"

namespace quillmere {

BoundValues LinkedDateChangeDao::insertValues(const EntryDatedLinkItem &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getPosition())
        .addIdOf(record.getLinkedRecord())
        .add(record.getDate());
}

BoundValues LinkedDateChangeDao::updateValues(const EntryDatedLinkItem &record, ParentId)
{
    return BoundValues()
        .addIdOf(record.getLinkedRecord())
        .add(record.getPosition())
        .add(record.getDate())
        .add(record.getId());
}

std::shared_ptr<EntryDatedLinkItem> LinkedDateChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryDatedLinkItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setPosition(row.integer(2));
    record->setLinkedRecord(storedStub<SimpleLookupA>(row.integer(3)));
    record->setDate(row.dateTime(4));
    return record;
}

const std::vector<ReferenceSlot<EntryDatedLinkItem>> &LinkedDateChangeDao::references()
{
    using Slot = ReferenceSlot<EntryDatedLinkItem>;
    static const std::vector<Slot> entries {
        Slot::of<SimpleLookupA>([](const EntryDatedLinkItem &r) { return r.getLinkedRecord(); },
            [](EntryDatedLinkItem &r, std::shared_ptr<SimpleLookupA> v) {
                r.setLinkedRecord(std::move(v));
            },
            &RecordRegistry::getSimpleLookupAMap),
    };
    return entries;
}

} // namespace quillmere
