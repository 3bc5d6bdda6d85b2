#include "persistence/NotedParentChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/FlaggedLookupB.h"
#include "model/LookupItem.h"
#include "persistence/ChangeDaoConstants.h"
#include "persistence/ImageItemChangeDao.h"
#include "persistence/NotedImageEntryChangeDao.h"

namespace quillmere {

BoundValues NotedParentChangeDao::insertValues(const NamedGroupRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getName())
        .add(record.getNumber())
        .addIdOf(record.getFlaggedLookup())
        .addIdOf(record.getLookupItem());
}

BoundValues NotedParentChangeDao::updateValues(const NamedGroupRecord &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

std::shared_ptr<NamedGroupRecord> NotedParentChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<NamedGroupRecord>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setName(row.text(2));
    record->setNumber(row.integer(3));
    record->setFlaggedLookup(storedStub<FlaggedLookupB>(row.integer(4)));
    record->setLookupItem(storedStub<LookupItem>(row.integer(5)));
    return record;
}

const std::vector<PartSlot<NamedGroupRecord>> &NotedParentChangeDao::parts()
{
    using Slot = PartSlot<NamedGroupRecord>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const NamedGroupRecord &r) { return r.getLookupItem(); }),
    };
    return entries;
}

const std::vector<ChildSlot<NamedGroupRecord>> &NotedParentChangeDao::children()
{
    using Slot = ChildSlot<NamedGroupRecord>;
    static const std::vector<Slot> entries {
        Slot::of(Slot::Config<NamedLookupRecord, NotedImageEntryChangeDao> {
            ChangeDaoConstants::get().NOTED_IMAGE_ENTRY_CHANGE_DAO,
            [](const NamedGroupRecord &r) { return r.getLookupRecords(); },
            [](NamedGroupRecord &r, RecordList<NamedLookupRecord> l) {
                r.setLookupRecords(std::move(l));
            },
            [](const NamedLookupRecord &c) { return c.getId(); },
            [](const NamedLookupRecord &c) { return c.getParentId(); },
            [](NamedLookupRecord &c, std::optional<int32_t> id) { c.setParentId(id); },
        }),
        Slot::of(Slot::Config<PositionedImageItemC, ImageItemChangeDao> {
            ChangeDaoConstants::get().IMAGE_ITEM_CHANGE_DAO,
            [](const NamedGroupRecord &r) { return r.getGroupItems(); },
            [](NamedGroupRecord &r, RecordList<PositionedImageItemC> l) {
                r.setGroupItems(std::move(l));
            },
            [](const PositionedImageItemC &c) { return c.getId(); },
            [](const PositionedImageItemC &c) { return c.getGroupId(); },
            [](PositionedImageItemC &c, std::optional<int32_t> id) { c.setGroupId(id); },
            ImageItemChangeDao::GROUP_CONDITION,
        }),
    };
    return entries;
}

const std::vector<ReferenceSlot<NamedGroupRecord>> &NotedParentChangeDao::references()
{
    using Slot = ReferenceSlot<NamedGroupRecord>;
    static const std::vector<Slot> entries {
        Slot::of<FlaggedLookupB>([](const NamedGroupRecord &r) { return r.getFlaggedLookup(); },
            [](NamedGroupRecord &r, std::shared_ptr<FlaggedLookupB> v) {
                r.setFlaggedLookup(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupBMap),
    };
    return entries;
}

} // namespace quillmere
