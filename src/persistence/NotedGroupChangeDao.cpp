#include "persistence/NotedGroupChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/ChangeDaoConstants.h"
#include "persistence/GroupItemChangeDao.h"

namespace quillmere {

namespace {
BoundValues rowValues(const EntryMeasureItem &record)
{
    return BoundValues()
        .add(record.getDate())
        .addIdOf(record.getFirstLink())
        .addIdOf(record.getSecondLink())
        .add(record.getFirstMeasure())
        .add(record.getSecondMeasure())
        .add(record.getThirdMeasure())
        .add(record.getText())
        .add(record.getNumber())
        .add(record.getSequence())
        .addIdOf(record.getLookupItem());
}
} // namespace

BoundValues NotedGroupChangeDao::insertValues(const EntryMeasureItem &record, ParentId)
{
    BoundValues values;
    values.add(record.getParentId());
    const BoundValues row = rowValues(record);
    for (const QVariant &value : row.values())
        values.addRaw(value);
    return values;
}

BoundValues NotedGroupChangeDao::updateValues(const EntryMeasureItem &record, ParentId)
{
    return rowValues(record).add(record.getId());
}

std::shared_ptr<EntryMeasureItem> NotedGroupChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryMeasureItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setDate(row.dateTime(2));
    record->setFirstLink(storedStub<PositionedLinkRecord>(row.integer(3)));
    record->setSecondLink(storedStub<FlaggedLookupF>(row.integer(4)));
    record->setFirstMeasure(row.real(5));
    record->setSecondMeasure(row.singleReal(6));
    record->setThirdMeasure(row.singleReal(7));
    record->setText(row.text(8));
    record->setNumber(row.integer(9));
    record->setSequence(row.integer(10));
    record->setLookupItem(storedStub<LookupItem>(row.integer(11)));
    return record;
}

const std::vector<PartSlot<EntryMeasureItem>> &NotedGroupChangeDao::parts()
{
    using Slot = PartSlot<EntryMeasureItem>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const EntryMeasureItem &r) { return r.getLookupItem(); }),
    };
    return entries;
}

const std::vector<ChildSlot<EntryMeasureItem>> &NotedGroupChangeDao::children()
{
    using Slot = ChildSlot<EntryMeasureItem>;
    static const std::vector<Slot> entries {
        Slot::of(Slot::Config<PositionedImageItemA, GroupItemChangeDao> {
            ChangeDaoConstants::get().GROUP_ITEM_CHANGE_DAO,
            [](const EntryMeasureItem &r) { return r.getSubItems(); },
            [](EntryMeasureItem &r, RecordList<PositionedImageItemA> l) {
                r.setSubItems(std::move(l));
            },
            [](const PositionedImageItemA &c) { return c.getId(); },
            [](const PositionedImageItemA &c) { return c.getParentId(); },
            [](PositionedImageItemA &c, std::optional<int32_t> id) { c.setParentId(id); },
        }),
    };
    return entries;
}

const std::vector<ReferenceSlot<EntryMeasureItem>> &NotedGroupChangeDao::references()
{
    using Slot = ReferenceSlot<EntryMeasureItem>;
    static const std::vector<Slot> entries {
        Slot::of<FlaggedLookupF>([](const EntryMeasureItem &r) { return r.getSecondLink(); },
            [](EntryMeasureItem &r, std::shared_ptr<FlaggedLookupF> v) {
                r.setSecondLink(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupFMap),
    };
    return entries;
}

} // namespace quillmere
