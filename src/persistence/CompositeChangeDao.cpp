/*
 * Maps detail profiles between their table row and the objects around them: four lookups found
 * through the registry, two parts and two child lists. A record made by fromRow has only stubs for
 * its lookups and parts; load then completes one record with fill, and the listings complete all
 * of them with listFilled. Writing and reading depend on one common column order, so a new column
 * has to go in at the same place in insertValues and fromRow.
 */
#include "persistence/CompositeChangeDao.h"

#include "core/RecordRegistry.h"
#include "model/CaptionedImageRecord.h"
#include "model/CodedFlaggedLookup.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/RecordLink.h"
#include "persistence/ChangeDaoConstants.h"

namespace quillmere {

CompositeChangeDao::RecordPtr CompositeChangeDao::load(
    ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const
{
    // An unknown id gives an empty list, and at(0) then throws std::out_of_range.
    RecordPtr record = list(context, id)->at(0);
    fill(context, *record, &lookups);
    return record;
}

RecordList<DetailProfileRecord> CompositeChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups) const
{
    // Part tables for a listing made on its own; they last until the listing is returned.
    StoredPartTables tables(context);
    return listAll(context, lookups, tables);
}

RecordList<DetailProfileRecord> CompositeChangeDao::listAll(
    ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const
{
    // Unlike load, which fills a single record, this fills the whole list with the help of the
    // shared tables.
    return listFilled(context, tables, &lookups);
}

// Each slot pairs a getter and setter with the registry map for that type, so a stub's id is
// enough to find the full lookup. The row itself stores only the ids of these four.
const std::vector<ReferenceSlot<DetailProfileRecord>> &CompositeChangeDao::references()
{
    // The linked profiles of the links are records of this same list: whoever holds
    // them all resolves those.
    using Slot = ReferenceSlot<DetailProfileRecord>;
    static const std::vector<Slot> table {
        Slot::of<FlaggedLookupC>([](const DetailProfileRecord &r) { return r.getFirstLink(); },
            [](DetailProfileRecord &r, std::shared_ptr<FlaggedLookupC> v) {
                r.setFirstLink(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupCMap),
        Slot::of<FlaggedLookupD>([](const DetailProfileRecord &r) { return r.getSecondLink(); },
            [](DetailProfileRecord &r, std::shared_ptr<FlaggedLookupD> v) {
                r.setSecondLink(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupDMap),
        Slot::of<FlaggedLookupE>([](const DetailProfileRecord &r) { return r.getThirdLink(); },
            [](DetailProfileRecord &r, std::shared_ptr<FlaggedLookupE> v) {
                r.setThirdLink(std::move(v));
            },
            &RecordRegistry::getFlaggedLookupEMap),
        Slot::of<CodedFlaggedLookup>([](const DetailProfileRecord &r) { return r.getFourthLink(); },
            [](DetailProfileRecord &r, std::shared_ptr<CodedFlaggedLookup> v) {
                r.setFourthLink(std::move(v));
            },
            &RecordRegistry::getCodedFlaggedLookupMap),
    };
    return table;
}

// Gives 23 values in column order: the fourth lookup is the 19th, between the seventh number and
// the third flag, and the two part ids are the 21st and 22nd. The parts' ids are taken at this
// point, so a new part must already have been saved for the row to refer to it.
BoundValues CompositeChangeDao::insertValues(const DetailProfileRecord &record, ParentId)
{
    return BoundValues()
        .add(record.getName())
        .addIdOf(record.getFirstLink())
        .addIdOf(record.getSecondLink())
        .addIdOf(record.getThirdLink())
        .add(record.getSecondText())
        .add(record.getThirdText())
        .add(record.getFourthText())
        .add(record.getFifthText())
        .add(record.getSixthText())
        .add(record.getFirstFlag())
        .add(record.getSecondFlag())
        .add(record.getFirstNumber())
        .add(record.getSecondNumber())
        .add(record.getThirdNumber())
        .add(record.getFourthNumber())
        .add(record.getFifthNumber())
        .add(record.getSixthNumber())
        .add(record.getSeventhNumber())
        .addIdOf(record.getFourthLink())
        .add(record.getThirdFlag())
        .addIdOf(record.getFirstPart())
        .addIdOf(record.getSecondPart())
        .add(record.getFourthFlag());
}

BoundValues CompositeChangeDao::updateValues(const DetailProfileRecord &record, ParentId parent)
{
    // The same 23 values, with the id as the 24th to pick the row.
    return insertValues(record, parent).add(record.getId());
}

// Column 0 is the id, so value n of insertValues comes back in column n: the name is value 1 and
// column 1, the fourth flag value 23 and column 23. A shift in one without the other would put
// values in the wrong fields.
std::shared_ptr<DetailProfileRecord> CompositeChangeDao::fromRow(const StoredRow &row)
{
    auto record = std::make_shared<DetailProfileRecord>();
    record->setId(row.integer(0));
    record->setName(row.text(1));
    // The first lookup is always written, so its stub is always made.
    auto first = std::make_shared<FlaggedLookupC>();
    first->setId(row.integer(2));
    record->setFirstLink(first);
    record->setSecondLink(storedStub<FlaggedLookupD>(row.integer(3)));
    record->setThirdLink(storedStub<FlaggedLookupE>(row.integer(4)));
    record->setSecondText(row.text(5));
    record->setThirdText(row.text(6));
    record->setFourthText(row.text(7));
    record->setFifthText(row.text(8));
    record->setSixthText(row.text(9));
    record->setFirstFlag(row.boolean(10));
    record->setSecondFlag(row.boolean(11));
    record->setFirstNumber(row.integer(12));
    record->setSecondNumber(row.integer(13));
    record->setThirdNumber(row.integer(14));
    record->setFourthNumber(row.integer(15));
    record->setFifthNumber(row.integer(16));
    record->setSixthNumber(row.integer(17));
    record->setSeventhNumber(row.integer(18));
    record->setFourthLink(storedStub<CodedFlaggedLookup>(row.integer(19)));
    record->setThirdFlag(row.boolean(20));
    // Both parts are made from their ids alone here; parts() lists them so that their contents can
    // be filled afterwards.
    record->setFirstPart(ImageRecord::fromStoredId(row.integer(21)));
    record->setSecondPart(LookupItem::fromStoredId(row.integer(22)));
    record->setFourthFlag(row.boolean(23));
    return record;
}

// The slot order is the order of work and runs against the field names: the second part comes
// first.
const std::vector<PartSlot<DetailProfileRecord>> &CompositeChangeDao::parts()
{
    // The note before the picture, in saving, deleting and loading alike.
    static const std::vector<PartSlot<DetailProfileRecord>> table {
        PartSlot<DetailProfileRecord>::of<LookupItem>(
            [](const DetailProfileRecord &record) { return record.getSecondPart(); }),
        PartSlot<DetailProfileRecord>::of<ImageRecord>(
            [](const DetailProfileRecord &record) { return record.getFirstPart(); }),
    };
    return table;
}

// The two lists are paired with their stored rows by different keys. Links use the linked
// profile's id, so a link object made anew for profile 7 still matches the stored link to 7,
// whatever its own id; captioned images use their own id. Only the images are given owner
// accessors.
const std::vector<ChildSlot<DetailProfileRecord>> &CompositeChangeDao::children()
{
    using Slot = ChildSlot<DetailProfileRecord>;
    static const std::vector<Slot> table {
        Slot::of(Slot::Config<RecordLink, LinkedValueChangeDao> {
            ChangeDaoConstants::get().LINKED_VALUE_CHANGE_DAO,
            [](const DetailProfileRecord &record) { return record.getFirstItems(); },
            [](DetailProfileRecord &record, RecordList<RecordLink> list) {
                record.setFirstItems(std::move(list));
            },
            // A link is the same link as long as it joins the same profile.
            [](const RecordLink &link) {
                // A link with no linked record has no key, and neither has one whose linked
                // profile has no id yet.
                const std::shared_ptr<DetailProfileRecord> &linked = link.getLinkedRecord();
                return linked ? linked->getId() : std::nullopt;
            },
        }),
        Slot::of(Slot::Config<CaptionedImageRecord, NotedImageChangeDao> {
            ChangeDaoConstants::get().NOTED_IMAGE_CHANGE_DAO,
            [](const DetailProfileRecord &record) { return record.getSecondItems(); },
            [](DetailProfileRecord &record, RecordList<CaptionedImageRecord> list) {
                record.setSecondItems(std::move(list));
            },
            [](const CaptionedImageRecord &item) { return item.getId(); },
            [](const CaptionedImageRecord &item) { return item.getParentId(); },
            [](CaptionedImageRecord &item, std::optional<int32_t> id) { item.setParentId(id); },
        }),
    };
    return table;
}

} // namespace quillmere
