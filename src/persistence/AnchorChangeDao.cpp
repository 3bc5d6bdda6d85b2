/*
 * Turns stored rows into composite records and records into bound values. fromRow makes a record
 * whose references are stubs carrying ids; load and listAll then resolve them against the
 * registry, fill the parts and read the four child lists. The tables from references(), parts()
 * and children() drive both paths, so an entry added there takes effect in single and bulk loading
 * alike. insertValues and fromRow share one column order and must change together.
 */
#include "persistence/AnchorChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupItem.h"
#include "persistence/ChangeDaoConstants.h"

#include <array>

namespace quillmere {

namespace {

// Positions in children() in the order the lists are read.
constexpr std::array<size_t, 4> LOAD_ORDER { 1, 2, 0, 3 };

// A stored value of 0 stands for no value.
std::optional<double> storedValue(const StoredRow &row, int column)
{
    // An SQL null is already absent and passes through unchanged, 0.0 becomes absent too, and 2.5
    // stays 2.5.
    const std::optional<double> value = row.real(column);
    return value && *value == 0.0 ? std::nullopt : value;
}

// Makes the object even for an absent id, so the record's getter gives a stub with an empty id
// rather than null.
template<typename T>
std::shared_ptr<T> alwaysStub(std::optional<int32_t> id)
{
    auto stub = std::make_shared<T>();
    stub->setId(id);
    return stub;
}

// Adapts a child type and its DAO to the record's slot interface. The child type must offer getId,
// getParentId and setParentId. It can't be deduced from the lambdas callers pass, so they name it
// explicitly, while the DAO type follows from the argument. The accessors are plain function
// pointers, so those lambdas may not capture anything.
template<typename Child, typename Dao>
ChildSlot<CompositeRecord> slotOf(const Dao &dao, RecordList<Child> (*get)(const CompositeRecord &),
    void (*set)(CompositeRecord &, RecordList<Child>))
{
    using Slot = ChildSlot<CompositeRecord>;
    return Slot::of(Slot::Config<Child, Dao> {
        dao,
        get,
        set,
        [](const Child &child) { return child.getId(); },
        [](const Child &child) { return child.getParentId(); },
        [](Child &child, std::optional<int32_t> id) { child.setParentId(id); },
    });
}

} // namespace

AnchorChangeDao::RecordPtr AnchorChangeDao::load(
    ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const
{
    // at(0) throws std::out_of_range when no row has this id, so the steps below can count on a
    // record.
    RecordPtr record = list(context, id)->at(0);
    for (const ReferenceSlot<CompositeRecord> &reference : references())
        reference.resolve(*record, lookups);
    for (const PartSlot<CompositeRecord> &part : parts())
        part.fill(context, *record);
    const std::vector<ChildSlot<CompositeRecord>> &lists = children();
    // The order is links, measure items, images, groups, which differs from the order of the
    // table. The record's own id, read from column 0, selects its children.
    for (size_t index : LOAD_ORDER)
        lists.at(index).load(context, *record, record->getId(), &lookups);
    return record;
}

RecordList<CompositeRecord> AnchorChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups) const
{
    // These tables live for this one call. A caller that reads several kinds of records can create
    // its own and pass them to the other overload.
    StoredPartTables tables(context);
    return listAll(context, lookups, tables);
}

// Works like load, but for all records. References and parts are handled record by record, the
// parts from the shared tables instead of the reader.
RecordList<CompositeRecord> AnchorChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const
{
    RecordList<CompositeRecord> records = listBulk(context);
    for (const RecordPtr &record : *records) {
        for (const ReferenceSlot<CompositeRecord> &reference : references())
            reference.resolve(*record, lookups);
        for (const PartSlot<CompositeRecord> &part : parts())
            part.fillFrom(tables, *record);
    }
    const std::vector<ChildSlot<CompositeRecord>> &lists = children();
    // Each list is loaded by one call for all records: 200 records take four loadAll calls, where
    // loading them singly would take 800 load calls. This has to follow listBulk, since the
    // children are handed out to the records it returned.
    for (size_t index : LOAD_ORDER)
        lists.at(index).loadAll(context, tables, *records, &lookups);
    return records;
}

// Binds twelve values in the order of columns 1 to 12 in fromRow; the id, column 0, is left out.
// The parent id is ignored because this record has no parent column.
BoundValues AnchorChangeDao::insertValues(const CompositeRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getName())
        .add(record.getSecondText())
        .addIdOf(record.getGroupMember())
        .addIdOf(record.getGroup())
        .add(record.getFirstValue())
        .add(record.getSecondValue())
        .add(std::optional<bool>(record.getFirstFlag()))
        .add(std::optional<bool>(record.getSecondFlag()))
        .add(record.getThirdText())
        .add(record.getFourthText())
        .addIdOf(record.getLookupItem())
        .add(record.getNumber());
}

// Appends the id as the thirteenth value, after the columns, so an update statement has to take
// its id parameter last.
BoundValues AnchorChangeDao::updateValues(const CompositeRecord &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

// Reads by position, so the select list must give the id first and then the columns in
// insertValues order. Group member and group carry only their ids here, until the references are
// resolved.
std::shared_ptr<CompositeRecord> AnchorChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<CompositeRecord>();
    record->setId(row.integer(0));
    record->setName(row.text(1));
    record->setSecondText(row.text(2));
    // The group and its member are always written, so their stubs are always made.
    record->setGroupMember(alwaysStub<LookupGroupMember>(row.integer(3)));
    record->setGroup(alwaysStub<LookupGroup>(row.integer(4)));
    // Only these two values treat zero as absent; the number in column 12 keeps a stored zero.
    record->setFirstValue(storedValue(row, 5));
    record->setSecondValue(storedValue(row, 6));
    record->setFirstFlag(row.boolean(7));
    record->setSecondFlag(row.boolean(8));
    record->setThirdText(row.text(9));
    record->setFourthText(row.text(10));
    record->setLookupItem(LookupItem::fromStoredId(row.integer(11)));
    record->setNumber(row.integer(12));
    return record;
}

const std::vector<ReferenceSlot<CompositeRecord>> &AnchorChangeDao::references()
{
    using Slot = ReferenceSlot<CompositeRecord>;
    // Built once, on the first call, and shared from then on. That works because the lambdas
    // capture nothing and get the record and the registry as arguments, so no registry is tied to
    // the table.
    static const std::vector<Slot> table {
        Slot::of<LookupGroupMember>([](const CompositeRecord &r) { return r.getGroupMember(); },
            [](CompositeRecord &r, std::shared_ptr<LookupGroupMember> v) {
                r.setGroupMember(std::move(v));
            },
            [](const RecordRegistry &registry) -> const RecordIdMap<LookupGroupMember> & {
                // Returns a reference into the registry's index, not a copy, so the index must
                // stay alive while the reference is being resolved.
                return registry.getLookupGroupMemberIdIndex()->map;
            }),
        Slot::of<LookupGroup>([](const CompositeRecord &r) { return r.getGroup(); },
            [](CompositeRecord &r, std::shared_ptr<LookupGroup> v) { r.setGroup(std::move(v)); },
            [](const RecordRegistry &registry) -> const RecordIdMap<LookupGroup> & {
                return registry.getLookupGroupIdIndex()->map;
            }),
    };
    return table;
}

const std::vector<PartSlot<CompositeRecord>> &AnchorChangeDao::parts()
{
    // A part has a getter but no setter: it is filled in place, in the LookupItem that fromRow set
    // from column 11.
    static const std::vector<PartSlot<CompositeRecord>> table {
        PartSlot<CompositeRecord>::of<LookupItem>(
            [](const CompositeRecord &record) { return record.getLookupItem(); }),
    };
    return table;
}

// Positions matter here: 0 images, 1 links, 2 measure items, 3 groups. LOAD_ORDER refers to them
// by number, so an entry inserted in the middle shifts those after it, and a fifth one is not
// loaded until its position is added there.
const std::vector<ChildSlot<CompositeRecord>> &AnchorChangeDao::children()
{
    const ChangeDaoConstants &daos = ChangeDaoConstants::get();
    static const std::vector<ChildSlot<CompositeRecord>> table {
        slotOf<PositionedImageItemC>(
            daos.IMAGE_ITEM_CHANGE_DAO, [](const CompositeRecord &r) { return r.getImageItems(); },
            [](CompositeRecord &r, RecordList<PositionedImageItemC> l) {
                r.setImageItems(std::move(l));
            }),
        slotOf<CompositeLinkItem>(
            daos.NOTED_LINK_CHANGE_DAO, [](const CompositeRecord &r) { return r.getLinkItems(); },
            [](CompositeRecord &r, RecordList<CompositeLinkItem> l) {
                r.setLinkItems(std::move(l));
            }),
        slotOf<CompositeMeasureItem>(
            daos.NOTED_TAG_CHANGE_DAO, [](const CompositeRecord &r) { return r.getMeasureItems(); },
            [](CompositeRecord &r, RecordList<CompositeMeasureItem> l) {
                r.setMeasureItems(std::move(l));
            }),
        slotOf<NamedGroupRecord>(
            daos.NOTED_PARENT_CHANGE_DAO, [](const CompositeRecord &r) { return r.getGroups(); },
            [](CompositeRecord &r, RecordList<NamedGroupRecord> l) { r.setGroups(std::move(l)); }),
    };
    return table;
}

} // namespace quillmere
