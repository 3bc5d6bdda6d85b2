/*
 * Translates lookup sets between records and table rows for the statements declared in the class.
 * Inserts and updates bind only the ids of the three lookup items, and reading a row makes a stub
 * from each id. parts() tells the base class how to reach those items in a record.
 */
#include "persistence/TripleNoteChangeDao.h"

#include "model/LookupItem.h"
#include "platform/base/Errors.h"

namespace quillmere {

BoundValues TripleNoteChangeDao::insertValues(const EntryLookupSetItem &record, ParentId)
{
    if (!record.getText())
        throw platform::NullValueError(QStringLiteral("A lookup set needs its text"));
    // Same order as the column list of INSERT_SQL; the set's own id is not among the values.
    return BoundValues()
        .add(record.getParentId())
        .add(record.getText())
        .add(record.getPosition())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .addIdOf(record.getFirstLookup())
        .addIdOf(record.getSecondLookup())
        .addIdOf(record.getThirdLookup());
}

BoundValues TripleNoteChangeDao::updateValues(const EntryLookupSetItem &record, ParentId)
{
    // The parent id is not bound, so a set stays with its entry. The id closes the list because
    // its placeholder is in the WHERE clause.
    return BoundValues()
        .add(record.getText())
        .add(record.getPosition())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .addIdOf(record.getFirstLookup())
        .addIdOf(record.getSecondLookup())
        .addIdOf(record.getThirdLookup())
        .add(record.getId());
}

std::shared_ptr<EntryLookupSetItem> TripleNoteChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryLookupSetItem>();
    // The indexes are the column positions in SELECT_SQL.
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setText(row.text(2));
    record->setPosition(row.integer(3));
    record->setFirstDate(row.dateTime(4));
    record->setSecondDate(row.dateTime(5));
    record->setFirstLookup(storedStub<LookupItem>(row.integer(6)));
    record->setSecondLookup(storedStub<LookupItem>(row.integer(7)));
    record->setThirdLookup(storedStub<LookupItem>(row.integer(8)));
    return record;
}

const std::vector<PartSlot<EntryLookupSetItem>> &TripleNoteChangeDao::parts()
{
    using Slot = PartSlot<EntryLookupSetItem>;
    // Built once, on the first call, and listed in the order of the lookup columns. A further
    // lookup needs a slot here as well as its column in the SQL.
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const EntryLookupSetItem &r) { return r.getFirstLookup(); }),
        Slot::of<LookupItem>([](const EntryLookupSetItem &r) { return r.getSecondLookup(); }),
        Slot::of<LookupItem>([](const EntryLookupSetItem &r) { return r.getThirdLookup(); }),
    };
    return entries;
}

} // namespace quillmere
