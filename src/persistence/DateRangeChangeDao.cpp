#include "persistence/DateRangeChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/SimpleLookupB.h"

namespace quillmere {

BoundValues DateRangeChangeDao::insertValues(const EntryCodedSpanItem &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(record.getPosition())
        .addIdOf(record.getLinkedRecord())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .add(record.getText())
        .addCode(record.getCode());
}

BoundValues DateRangeChangeDao::updateValues(const EntryCodedSpanItem &record, ParentId)
{
    return BoundValues()
        .addIdOf(record.getLinkedRecord())
        .add(record.getPosition())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .add(record.getText())
        .addCode(record.getCode())
        .add(record.getId());
}

std::shared_ptr<EntryCodedSpanItem> DateRangeChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryCodedSpanItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setPosition(row.integer(2));
    record->setLinkedRecord(storedStub<SimpleLookupB>(row.integer(3)));
    record->setFirstDate(row.dateTime(4));
    record->setSecondDate(row.dateTime(5));
    record->setText(row.text(6));
    const std::optional<QString> code = row.text(7);
    record->setCode(code && !code->isEmpty() ? std::optional<QChar>(code->at(0)) : std::nullopt);
    return record;
}

const std::vector<ReferenceSlot<EntryCodedSpanItem>> &DateRangeChangeDao::references()
{
    using Slot = ReferenceSlot<EntryCodedSpanItem>;
    static const std::vector<Slot> entries {
        Slot::of<SimpleLookupB>([](const EntryCodedSpanItem &r) { return r.getLinkedRecord(); },
            [](EntryCodedSpanItem &r, std::shared_ptr<SimpleLookupB> v) {
                r.setLinkedRecord(std::move(v));
            },
            &RecordRegistry::getSimpleLookupBMap),
    };
    return entries;
}

} // namespace quillmere
