#include "persistence/LookupLinkChangeDao.h"

namespace quillmere {

BoundValues LookupLinkChangeDao::insertValues(const EntryLookupLinkItem &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .addIdOf(record.getLookupItem())
        .add(record.getAmount());
}

BoundValues LookupLinkChangeDao::updateValues(const EntryLookupLinkItem &record, ParentId)
{
    return BoundValues()
        .addIdOf(record.getLookupItem())
        .add(record.getAmount())
        .add(record.getId());
}

std::shared_ptr<EntryLookupLinkItem> LookupLinkChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryLookupLinkItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setLookupItem(LookupItem::fromStoredId(row.integer(2)));
    record->setAmount(row.integer(3));
    return record;
}

const std::vector<PartSlot<EntryLookupLinkItem>> &LookupLinkChangeDao::parts()
{
    static const std::vector<PartSlot<EntryLookupLinkItem>> table {
        PartSlot<EntryLookupLinkItem>::of<LookupItem>(
            [](const EntryLookupLinkItem &record) { return record.getLookupItem(); }),
    };
    return table;
}

} // namespace quillmere
