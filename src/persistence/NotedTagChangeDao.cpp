#include "persistence/NotedTagChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"

namespace quillmere {

namespace {
std::optional<double> nonZero(std::optional<double> value)
{
    return value && *value == 0.0 ? std::nullopt : value;
}
} // namespace

BoundValues NotedTagChangeDao::insertValues(const CompositeMeasureItem &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .addIdOf(record.getFlaggedLookup())
        .add(record.getFirstValue())
        .add(record.getSecondValue())
        .addIdOf(record.getLookupItem());
}

BoundValues NotedTagChangeDao::updateValues(const CompositeMeasureItem &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

std::shared_ptr<CompositeMeasureItem> NotedTagChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<CompositeMeasureItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setFlaggedLookup(storedStub<FlaggedLookupF>(row.integer(2)));
    record->setFirstValue(nonZero(row.real(3)));
    record->setSecondValue(nonZero(row.real(4)));
    record->setLookupItem(storedStub<LookupItem>(row.integer(5)));
    return record;
}

const std::vector<PartSlot<CompositeMeasureItem>> &NotedTagChangeDao::parts()
{
    using Slot = PartSlot<CompositeMeasureItem>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const CompositeMeasureItem &r) { return r.getLookupItem(); }),
    };
    return entries;
}

const std::vector<ReferenceSlot<CompositeMeasureItem>> &NotedTagChangeDao::references()
{
    using Slot = ReferenceSlot<CompositeMeasureItem>;
    static const std::vector<Slot> entries {
        Slot::of<FlaggedLookupF>([](const CompositeMeasureItem &r) { return r.getFlaggedLookup(); },
            [](CompositeMeasureItem &r, std::shared_ptr<FlaggedLookupF> v) {
                r.setFlaggedLookup(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupFMap),
    };
    return entries;
}

} // namespace quillmere
