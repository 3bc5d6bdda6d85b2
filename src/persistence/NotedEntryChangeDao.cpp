#include "persistence/NotedEntryChangeDao.h"

#include "model/LookupItem.h"
#include "platform/base/Errors.h"

namespace quillmere {

namespace {
std::optional<QString> requiredText(const EntryLabelledDateItem &record)
{
    if (!record.getText())
        throw platform::NullValueError(QStringLiteral("A labelled date needs its text"));
    return record.getText();
}
} // namespace

BoundValues NotedEntryChangeDao::insertValues(const EntryLabelledDateItem &record, ParentId)
{
    return BoundValues()
        .add(record.getParentId())
        .add(requiredText(record))
        .add(record.getPosition())
        .add(record.getDate())
        .addIdOf(record.getLookupItem());
}

BoundValues NotedEntryChangeDao::updateValues(const EntryLabelledDateItem &record, ParentId)
{
    return BoundValues()
        .add(requiredText(record))
        .add(record.getPosition())
        .add(record.getDate())
        .addIdOf(record.getLookupItem())
        .add(record.getId());
}

std::shared_ptr<EntryLabelledDateItem> NotedEntryChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<EntryLabelledDateItem>();
    record->setId(row.integer(0));
    record->setParentId(row.integer(1));
    record->setText(row.text(2));
    record->setPosition(row.integer(3));
    record->setDate(row.dateTime(4));
    record->setLookupItem(storedStub<LookupItem>(row.integer(5)));
    return record;
}

const std::vector<PartSlot<EntryLabelledDateItem>> &NotedEntryChangeDao::parts()
{
    using Slot = PartSlot<EntryLabelledDateItem>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const EntryLabelledDateItem &r) { return r.getLookupItem(); }),
    };
    return entries;
}

} // namespace quillmere
