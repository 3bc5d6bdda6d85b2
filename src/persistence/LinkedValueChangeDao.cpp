#include "persistence/LinkedValueChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"
#include "platform/base/Errors.h"

namespace quillmere {

namespace {

// The two values that key a link's row.
BoundValues rowKey(const RecordLink &record, ParentId parent)
{
    if (!parent)
        throw platform::NullValueError(QStringLiteral("A record link needs its profile's id"));
    const std::shared_ptr<DetailProfileRecord> &linked = record.getLinkedRecord();
    if (!linked || !linked->getId())
        throw platform::NullValueError(QStringLiteral("A record link needs its linked record"));
    return BoundValues().add(parent).add(linked->getId());
}

} // namespace

BoundValues LinkedValueChangeDao::insertValues(const RecordLink &record, ParentId parent)
{
    rowKey(record, parent);
    return BoundValues()
        .add(record.getId())
        .add(parent)
        .addIdOf(record.getLinkedRecord())
        .add(record.getValue())
        .addIdOf(record.getCodedLookup());
}

BoundValues LinkedValueChangeDao::updateValues(const RecordLink &record, ParentId parent)
{
    BoundValues values
        = BoundValues().add(record.getId()).add(record.getValue()).addIdOf(record.getCodedLookup());
    const BoundValues key = rowKey(record, parent);
    for (const QVariant &value : key.values())
        values.addRaw(value);
    return values;
}

BoundValues LinkedValueChangeDao::keyValues(const RecordLink &record, ParentId parent)
{
    return rowKey(record, parent);
}

std::shared_ptr<RecordLink> LinkedValueChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<RecordLink>();
    record->setId(row.integer(0));
    record->setLinkedRecord(storedStub<DetailProfileRecord>(row.integer(1)));
    record->setValue(row.singleReal(2));
    record->setCodedLookup(storedStub<CodedFlaggedLookup>(row.integer(3)));
    return record;
}

const std::vector<ReferenceSlot<RecordLink>> &LinkedValueChangeDao::references()
{
    using Slot = ReferenceSlot<RecordLink>;
    static const std::vector<Slot> entries {
        Slot::of<CodedFlaggedLookup>([](const RecordLink &r) { return r.getCodedLookup(); },
            [](RecordLink &r, std::shared_ptr<CodedFlaggedLookup> v) {
                r.setCodedLookup(std::move(v));
            },
            &RecordRegistry::getCodedFlaggedLookupMap),
    };
    return entries;
}

} // namespace quillmere
