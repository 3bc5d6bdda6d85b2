#include "persistence/LinkedValueChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DetailProfileRecord.h"

namespace quillmere {

BoundValues LinkedValueChangeDao::insertValues(const RecordLink &record, ParentId parent)
{
    return BoundValues()
        .add(record.getId())
        .add(parent)
        .addIdOf(record.getLinkedRecord())
        .add(record.getValue())
        .addIdOf(record.getCodedLookup());
}

BoundValues LinkedValueChangeDao::updateValues(const RecordLink &record, ParentId parent)
{
    return BoundValues()
        .add(record.getValue())
        .addIdOf(record.getCodedLookup())
        .add(record.getId())
        .add(parent)
        .addIdOf(record.getLinkedRecord());
}

BoundValues LinkedValueChangeDao::keyValues(const RecordLink &record, ParentId parent)
{
    return BoundValues().add(record.getId()).add(parent).addIdOf(record.getLinkedRecord());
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
