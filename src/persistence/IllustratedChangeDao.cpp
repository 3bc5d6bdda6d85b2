#include "persistence/IllustratedChangeDao.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

void IllustratedChangeDao::save(
    ResultRowReader &context, const RecordPtr &stored, const RecordPtr &edited) const
{
    if (edited && !edited->getId())
        RecordChangeDao::save(context, nullptr, edited);
    else
        RecordChangeDao::save(context, stored, edited);
}

IllustratedChangeDao::RecordPtr IllustratedChangeDao::load(
    ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const
{
    RecordPtr record = list(context, id)->at(0);
    fill(context, *record, &lookups);
    return record;
}

IllustratedChangeDao::RecordPtr IllustratedChangeDao::loadChildren(
    ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const
{
    RecordPtr record = list(context, id)->at(0);
    for (const ChildSlot<ItemListA> &child : children())
        child.load(context, *record, record->getId(), &lookups);
    return record;
}

RecordList<ItemListA> IllustratedChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups) const
{
    StoredPartTables tables(context);
    return listAll(context, lookups, tables);
}

RecordList<ItemListA> IllustratedChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const
{
    return listFilled(context, tables, &lookups);
}

BoundValues IllustratedChangeDao::insertValues(const ItemListA &record, ParentId)
{
    return BoundValues()
        .add(record.getName())
        .addIdOf(record.getLookupItem())
        .addIdOf(record.getImage())
        .add(record.getFlag());
}

BoundValues IllustratedChangeDao::updateValues(const ItemListA &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

std::shared_ptr<ItemListA> IllustratedChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<ItemListA>();
    record->setId(row.integer(0));
    record->setName(row.text(1));
    record->setLookupItem(LookupItem::fromStoredId(row.integer(2)));
    record->setImage(ImageRecord::fromStoredId(row.integer(3)));
    record->setFlag(row.boolean(4));
    return record;
}

const std::vector<PartSlot<ItemListA>> &IllustratedChangeDao::parts()
{
    static const std::vector<PartSlot<ItemListA>> table {
        PartSlot<ItemListA>::of<LookupItem>(
            [](const ItemListA &record) { return record.getLookupItem(); }),
        PartSlot<ItemListA>::of<ImageRecord>(
            [](const ItemListA &record) { return record.getImage(); }),
    };
    return table;
}

const std::vector<ChildSlot<ItemListA>> &IllustratedChangeDao::children()
{
    using Slot = ChildSlot<ItemListA>;
    static const std::vector<Slot> table {
        Slot::of(Slot::Config<ItemListEntryA, OwnerValueChangeDao> {
            ChangeDaoConstants::get().OWNER_VALUE_CHANGE_DAO,
            [](const ItemListA &record) { return record.getEntries(); },
            [](ItemListA &record, RecordList<ItemListEntryA> list) {
                record.setEntries(std::move(list));
            },
            [](const ItemListEntryA &entry) { return entry.getId(); },
            [](const ItemListEntryA &entry) { return entry.getNumber(); },
            [](ItemListEntryA &entry, std::optional<int32_t> id) { entry.setNumber(id); },
        }),
    };
    return table;
}

} // namespace quillmere
