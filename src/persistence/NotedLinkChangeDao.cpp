#include "persistence/NotedLinkChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/FlaggedLookupA.h"
#include "model/LookupItem.h"

namespace quillmere {

BoundValues NotedLinkChangeDao::insertValues(const CompositeLinkItem &record, ParentId)
{
    return BoundValues()
        .add(record.getName())
        .addIdOf(record.getFlaggedLookup())
        .add(record.getParentId())
        .add(record.getNumber())
        .addIdOf(record.getLookupItem());
}

BoundValues NotedLinkChangeDao::updateValues(const CompositeLinkItem &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

std::shared_ptr<CompositeLinkItem> NotedLinkChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<CompositeLinkItem>();
    record->setId(row.integer(0));
    record->setName(row.text(1));
    record->setFlaggedLookup(storedStub<FlaggedLookupA>(row.integer(2)));
    record->setParentId(row.integer(3));
    record->setNumber(row.integer(4));
    record->setLookupItem(storedStub<LookupItem>(row.integer(5)));
    return record;
}

const std::vector<PartSlot<CompositeLinkItem>> &NotedLinkChangeDao::parts()
{
    using Slot = PartSlot<CompositeLinkItem>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const CompositeLinkItem &r) { return r.getLookupItem(); }),
    };
    return entries;
}

const std::vector<ReferenceSlot<CompositeLinkItem>> &NotedLinkChangeDao::references()
{
    using Slot = ReferenceSlot<CompositeLinkItem>;
    static const std::vector<Slot> entries {
        Slot::of<FlaggedLookupA>([](const CompositeLinkItem &r) { return r.getFlaggedLookup(); },
            [](CompositeLinkItem &r, std::shared_ptr<FlaggedLookupA> v) {
                r.setFlaggedLookup(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupAMap),
    };
    return entries;
}

} // namespace quillmere
