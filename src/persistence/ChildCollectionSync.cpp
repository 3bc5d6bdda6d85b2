/*
 * Reads and writes entries together with their nine child lists. Saving rests on the tables that
 * references() and children() return and on the value lists for the SQL in the header; loading
 * walks the same child table in LOAD_ORDER. A load or listing first makes the entries from their
 * rows, then takes the related record from the registry, then reads the lists, and once the
 * measures are in, joins them to the entry's own link records. The positions in children()
 * therefore matter to saving, deleting and loading alike.
 */
#include "persistence/ChildCollectionSync.h"

#include "core/RecordRegistry.h"
#include "model/CompositeRecord.h"
#include "model/EntryMeasureItem.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/ChangeDaoConstants.h"

#include <array>

namespace quillmere {

namespace {

// Positions in children() in the order an entry's lists are read: lookup sets,
// link records, measures, labelled dates, values, dated links, coded spans,
// pictures, lookup links.
constexpr std::array<size_t, 9> LOAD_ORDER { 2, 3, 4, 1, 7, 6, 5, 0, 8 };
// The measures' place in children(): once they are read, their links can go to
// the link records read before them.
constexpr size_t MEASURES = 4;

// Builds the slot for one list from its member and accessors. Child is named by the caller and Dao
// is deduced from the argument; with Child known, the captureless lambdas convert to these
// function pointers. The id getter reads the same for the nine child types, so it is filled in
// here.
template<typename Child, typename Dao>
ChildSlot<EntryRecord> slotOf(const Dao &dao, RecordList<Child> (*get)(const EntryRecord &),
    void (*set)(EntryRecord &, RecordList<Child>), std::optional<int32_t> (*owner)(const Child &),
    void (*setOwner)(Child &, std::optional<int32_t>))
{
    using Slot = ChildSlot<EntryRecord>;
    return Slot::of(Slot::Config<Child, Dao> {
        dao,
        get,
        set,
        [](const Child &child) { return child.getId(); },
        owner,
        setOwner,
    });
}

} // namespace

ChildCollectionSync::RecordPtr ChildCollectionSync::load(
    ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const
{
    // When no row has the id the list is empty, and at(0) throws the std::out_of_range.
    RecordPtr record = list(context, id)->at(0);
    for (const ReferenceSlot<EntryRecord> &reference : references())
        reference.resolve(*record, lookups);
    const std::vector<ChildSlot<EntryRecord>> &lists = children();
    // The link records (3) come before the measures (4) here, so both lists have been read when
    // the measures are joined to them.
    for (size_t index : LOAD_ORDER) {
        lists.at(index).load(context, *record, record->getId(), &lookups);
        if (index == MEASURES)
            pointMeasuresAtOwnLinkRecords(*record);
    }
    return record;
}

RecordList<EntryRecord> ChildCollectionSync::listAll(
    ResultRowReader &context, const RecordRegistry &lookups) const
{
    // These tables serve this one call; a caller with several listings passes its own in to share
    // what has been read.
    StoredPartTables tables(context);
    return listAll(context, lookups, tables);
}

RecordList<EntryRecord> ChildCollectionSync::listAll(
    ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const
{
    RecordList<EntryRecord> records = listBulk(context);
    for (const RecordPtr &record : *records) {
        for (const ReferenceSlot<EntryRecord> &reference : references())
            reference.resolve(*record, lookups);
    }
    const std::vector<ChildSlot<EntryRecord>> &lists = children();
    // Goes list by list over all entries rather than entry by entry, so that one read of a child
    // table can serve them all.
    for (size_t index : LOAD_ORDER) {
        lists.at(index).loadAll(context, tables, *records, &lookups);
        // The stubs go at once, so that the lists read next reuse their memory.
        if (index == MEASURES) {
            for (const RecordPtr &record : *records)
                pointMeasuresAtOwnLinkRecords(*record);
        }
    }
    return records;
}

// Compares by id and replaces only the pointer held by the item, so neither the database nor the
// link record is changed. An entry with either list missing is left as it is.
void ChildCollectionSync::pointMeasuresAtOwnLinkRecords(EntryRecord &record)
{
    const auto &items = record.getMeasureItems();
    const auto &links = record.getLinkRecords();
    if (!items || !links)
        return;
    for (const auto &item : *items) {
        if (!item || !item->getFirstLink())
            continue;
        const std::optional<int32_t> id = item->getFirstLink()->getId();
        // Without this check a link with no id would match a link record not yet saved, as two
        // empty optionals compare equal.
        if (!id)
            continue;
        // Walks backwards so that the last of several equal ids wins: with link ids 5, 8, 5 an
        // item naming 5 gets the third record.
        for (auto link = links->rbegin(); link != links->rend(); ++link) {
            if (*link && (*link)->getId() == id) {
                item->setFirstLink(*link);
                break;
            }
        }
    }
}

// The values follow the column order of INSERT_SQL. UPDATE_SQL sets the same five columns in the
// same order, which lets updateValues reuse this list.
BoundValues ChildCollectionSync::insertValues(const EntryRecord &record, ParentId)
{
    return BoundValues()
        .addIdOf(record.getRelatedRecord())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .add(record.getThirdDate())
        .add(record.getFourthDate());
}

BoundValues ChildCollectionSync::updateValues(const EntryRecord &record, ParentId parent)
{
    // The id goes last, for the sixth placeholder, in WHERE id = ?.
    return insertValues(record, parent).add(record.getId());
}

// The column numbers are positions in SELECT_SQL, so the two must change together. The related
// record is only a stub made from its id until references() resolves it.
std::shared_ptr<EntryRecord> ChildCollectionSync::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryRecord>();
    record->setId(row.integer(0));
    record->setRelatedRecord(storedStub<CompositeRecord>(row.integer(1)));
    record->setFirstDate(row.dateTime(2));
    record->setSecondDate(row.dateTime(3));
    record->setThirdDate(row.dateTime(4));
    record->setFourthDate(row.dateTime(5));
    return record;
}

// Covers the one link held by the entry's own row; the registry is handed on to each list for the
// lookups of the children.
const std::vector<ReferenceSlot<EntryRecord>> &ChildCollectionSync::references()
{
    using Slot = ReferenceSlot<EntryRecord>;
    static const std::vector<Slot> table {
        Slot::of<CompositeRecord>([](const EntryRecord &r) { return r.getRelatedRecord(); },
            [](EntryRecord &r, std::shared_ptr<CompositeRecord> v) {
                r.setRelatedRecord(std::move(v));
            },
            &RecordRegistry::getCompositeRecordMap),
    };
    return table;
}

// A slot's place here is its position for LOAD_ORDER and MEASURES, so inserting or moving one
// means renumbering both. Deletion runs from the back, so the measures must stay after the link
// records they refer to. Link records and values keep the entry's id in firstNumber, the other
// seven in parentId.
const std::vector<ChildSlot<EntryRecord>> &ChildCollectionSync::children()
{
    const ChangeDaoConstants &daos = ChangeDaoConstants::get();
    static const std::vector<ChildSlot<EntryRecord>> table {
        slotOf<PositionedImageItemB>(
            daos.NOTED_ITEM_CHANGE_DAO, [](const EntryRecord &r) { return r.getImageItems(); },
            [](EntryRecord &r, RecordList<PositionedImageItemB> l) {
                r.setImageItems(std::move(l));
            },
            [](const PositionedImageItemB &c) { return c.getParentId(); },
            [](PositionedImageItemB &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<EntryLabelledDateItem>(
            daos.NOTED_ENTRY_CHANGE_DAO,
            [](const EntryRecord &r) { return r.getLabelledDateItems(); },
            [](EntryRecord &r, RecordList<EntryLabelledDateItem> l) {
                r.setLabelledDateItems(std::move(l));
            },
            [](const EntryLabelledDateItem &c) { return c.getParentId(); },
            [](EntryLabelledDateItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<EntryLookupSetItem>(
            daos.TRIPLE_NOTE_CHANGE_DAO, [](const EntryRecord &r) { return r.getLookupSetItems(); },
            [](EntryRecord &r, RecordList<EntryLookupSetItem> l) {
                r.setLookupSetItems(std::move(l));
            },
            [](const EntryLookupSetItem &c) { return c.getParentId(); },
            [](EntryLookupSetItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<PositionedLinkRecord>(
            daos.LINE_GROUP_CHANGE_DAO, [](const EntryRecord &r) { return r.getLinkRecords(); },
            [](EntryRecord &r, RecordList<PositionedLinkRecord> l) {
                r.setLinkRecords(std::move(l));
            },
            [](const PositionedLinkRecord &c) { return c.getFirstNumber(); },
            [](PositionedLinkRecord &c, std::optional<int32_t> id) { c.setFirstNumber(id); }),
        slotOf<EntryMeasureItem>(
            daos.NOTED_GROUP_CHANGE_DAO, [](const EntryRecord &r) { return r.getMeasureItems(); },
            [](EntryRecord &r, RecordList<EntryMeasureItem> l) { r.setMeasureItems(std::move(l)); },
            [](const EntryMeasureItem &c) { return c.getParentId(); },
            [](EntryMeasureItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<EntryCodedSpanItem>(
            daos.DATE_RANGE_CHANGE_DAO, [](const EntryRecord &r) { return r.getCodedSpanItems(); },
            [](EntryRecord &r, RecordList<EntryCodedSpanItem> l) {
                r.setCodedSpanItems(std::move(l));
            },
            [](const EntryCodedSpanItem &c) { return c.getParentId(); },
            [](EntryCodedSpanItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<EntryDatedLinkItem>(
            daos.LINKED_DATE_CHANGE_DAO, [](const EntryRecord &r) { return r.getDatedLinkItems(); },
            [](EntryRecord &r, RecordList<EntryDatedLinkItem> l) {
                r.setDatedLinkItems(std::move(l));
            },
            [](const EntryDatedLinkItem &c) { return c.getParentId(); },
            [](EntryDatedLinkItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
        slotOf<DatedMeasureRecord>(
            daos.CODED_DATE_CHANGE_DAO, [](const EntryRecord &r) { return r.getValueItems(); },
            [](EntryRecord &r, RecordList<DatedMeasureRecord> l) { r.setValueItems(std::move(l)); },
            [](const DatedMeasureRecord &c) { return c.getFirstNumber(); },
            [](DatedMeasureRecord &c, std::optional<int32_t> id) { c.setFirstNumber(id); }),
        slotOf<EntryLookupLinkItem>(
            daos.LOOKUP_LINK_CHANGE_DAO,
            [](const EntryRecord &r) { return r.getLookupLinkItems(); },
            [](EntryRecord &r, RecordList<EntryLookupLinkItem> l) {
                r.setLookupLinkItems(std::move(l));
            },
            [](const EntryLookupLinkItem &c) { return c.getParentId(); },
            [](EntryLookupLinkItem &c, std::optional<int32_t> id) { c.setParentId(id); }),
    };
    return table;
}

} // namespace quillmere
