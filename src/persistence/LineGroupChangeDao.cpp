#include "persistence/LineGroupChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/DetailProfileRecord.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "persistence/ChangeDaoConstants.h"
#include "persistence/TextLineChangeDao.h"

namespace quillmere {

BoundValues LineGroupChangeDao::insertValues(const PositionedLinkRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getFirstNumber())
        .add(record.getName())
        .add(record.getPosition())
        .add(record.getFirstDate())
        .add(record.getSecondDate())
        .addIdOf(record.getFirstLink())
        .addIdOf(record.getSecondLink())
        .addIdOf(record.getThirdLink())
        .addIdOf(record.getFourthLink())
        .addIdOf(record.getFifthLink())
        .addIdOf(record.getFirstPart())
        .add(record.getSecondNumber())
        .add(record.getThirdNumber())
        .add(record.getFourthNumber())
        .add(record.getFifthNumber())
        .add(record.getSixthNumber())
        .addIdOf(record.getSecondPart());
}

BoundValues LineGroupChangeDao::updateValues(const PositionedLinkRecord &record, ParentId parent)
{
    return insertValues(record, parent).add(record.getId());
}

std::shared_ptr<PositionedLinkRecord> LineGroupChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<PositionedLinkRecord>();
    record->setId(row.integer(0));
    record->setFirstNumber(row.integer(1));
    record->setName(row.text(2));
    record->setPosition(row.integer(3));
    record->setFirstDate(row.dateTime(4));
    record->setSecondDate(row.dateTime(5));
    record->setFirstLink(storedStub<NamedGroupRecord>(row.integer(6)));
    record->setSecondLink(storedStub<NamedLookupRecord>(row.integer(7)));
    record->setThirdLink(storedStub<ItemListA>(row.integer(8)));
    record->setFourthLink(storedStub<ItemListB>(row.integer(9)));
    record->setFifthLink(storedStub<DetailProfileRecord>(row.integer(10)));
    record->setFirstPart(storedStub<ImageRecord>(row.integer(11)));
    record->setSecondNumber(row.integer(12));
    record->setThirdNumber(row.integer(13));
    record->setFourthNumber(row.integer(14));
    record->setFifthNumber(row.integer(15));
    record->setSixthNumber(row.integer(16));
    record->setSecondPart(storedStub<LookupItem>(row.integer(17)));
    return record;
}

const std::vector<PartSlot<PositionedLinkRecord>> &LineGroupChangeDao::parts()
{
    using Slot = PartSlot<PositionedLinkRecord>;
    static const std::vector<Slot> entries {
        Slot::of<LookupItem>([](const PositionedLinkRecord &r) { return r.getSecondPart(); }),
        Slot::of<ImageRecord>([](const PositionedLinkRecord &r) { return r.getFirstPart(); }),
    };
    return entries;
}

const std::vector<ChildSlot<PositionedLinkRecord>> &LineGroupChangeDao::children()
{
    using Slot = ChildSlot<PositionedLinkRecord>;
    static const std::vector<Slot> entries {
        Slot::of(Slot::Config<KeyedTextRecord, TextLineChangeDao> {
            ChangeDaoConstants::get().TEXT_LINE_CHANGE_DAO,
            [](const PositionedLinkRecord &r) { return r.getItems(); },
            [](PositionedLinkRecord &r, RecordList<KeyedTextRecord> l) {
                r.setItems(std::move(l));
            },
            [](const KeyedTextRecord &c) { return c.getId(); },
            [](const KeyedTextRecord &c) { return c.getNumber(); },
            [](KeyedTextRecord &c, std::optional<int32_t> id) { c.setNumber(id); },
        }),
    };
    return entries;
}

const std::vector<ReferenceSlot<PositionedLinkRecord>> &LineGroupChangeDao::references()
{
    using Slot = ReferenceSlot<PositionedLinkRecord>;
    static const std::vector<Slot> entries {
        Slot::of<ItemListA>([](const PositionedLinkRecord &r) { return r.getThirdLink(); },
            [](PositionedLinkRecord &r, std::shared_ptr<ItemListA> v) {
                r.setThirdLink(std::move(v));
            },
            &RecordRegistry::getItemListAMap),
        Slot::of<ItemListB>([](const PositionedLinkRecord &r) { return r.getFourthLink(); },
            [](PositionedLinkRecord &r, std::shared_ptr<ItemListB> v) {
                r.setFourthLink(std::move(v));
            },
            &RecordRegistry::getItemListBMap),
    };
    return entries;
}

} // namespace quillmere
