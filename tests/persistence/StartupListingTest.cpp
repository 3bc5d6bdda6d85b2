/*
 * Saves two records of each kind, loads the whole database into the registry in one go and
 * compares each listed record with a single load by its id. The free functions build records with
 * nested children, and the fixture stores the lookup rows that some of those children name by id.
 * The statement log of the test database is emptied after the saves and read straight after the
 * bulk load, so that it counts that load alone. The comparisons come last because they run
 * statements of their own.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "model/CaptionedImageRecord.h"
#include "model/CompositeLinkItem.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/ItemListA.h"
#include "model/ItemListEntryA.h"
#include "model/KeyedTextRecord.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedImageItemC.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordLink.h"
#include "persistence/ChangeDaoConstants.h"
#include "persistence/RegistryLoad.h"
#include "platform/base/EventAdmin.h"

#include <QMap>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::listOf;
using test::noteNamed;
using test::pictureNamed;

// Takes whole seconds: at(101) is 101000 ms after the epoch. The zone is fixed to UTC, so the
// records do not depend on the time zone of the machine that runs the test.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, QTimeZone::utc());
}

// The group and the group member carry nothing but id 1: they stand for the rows that the
// fixture's constructor inserts, so this record can only be saved where those rows exist. The
// names of the record, its link and its group vary with n, while the notes and pictures are named
// alike in both records.
std::shared_ptr<CompositeRecord> composite(int n)
{
    auto record = std::make_shared<CompositeRecord>();
    record->setName(QStringLiteral("composite %1").arg(n));
    auto group = std::make_shared<LookupGroup>();
    group->setId(1);
    record->setGroup(group);
    auto member = std::make_shared<LookupGroupMember>();
    member->setId(1);
    record->setGroupMember(member);
    record->setLookupItem(noteNamed(QStringLiteral("composite note")));

    auto link = std::make_shared<CompositeLinkItem>();
    link->setName(QStringLiteral("link %1").arg(n));
    link->setLookupItem(noteNamed(QStringLiteral("link note")));
    record->setLinkItems(listOf({ link }));

    auto lookup = std::make_shared<NamedLookupRecord>();
    lookup->setName(QStringLiteral("lookup"));
    lookup->setImage(pictureNamed(QStringLiteral("lookup picture")));
    // The same item type is used twice, here below a group and further down directly below the
    // record. Both places have to be filled, or one of the two reads of positioned_image_item_c
    // would have no row to deliver and prove nothing.
    auto inGroup = std::make_shared<PositionedImageItemC>();
    inGroup->setPosition(2);
    inGroup->setImage(pictureNamed(QStringLiteral("group picture")));
    auto named = std::make_shared<NamedGroupRecord>();
    named->setName(QStringLiteral("group %1").arg(n));
    named->setLookupRecords(listOf({ lookup }));
    named->setGroupItems(listOf({ inGroup }));
    record->setGroups(listOf({ named }));

    auto own = std::make_shared<PositionedImageItemC>();
    own->setPosition(1);
    own->setImage(pictureNamed(QStringLiteral("own picture")));
    record->setImageItems(listOf({ own }));
    return record;
}

// Builds profile n, linked to an earlier profile if one is given. The first link names the
// flagged_lookup_c row with id 1 from the fixture. The target has to be saved before this record
// is, since a loaded link is matched to its profile by id.
std::shared_ptr<DetailProfileRecord> profile(int n, const std::shared_ptr<DetailProfileRecord> &to)
{
    auto record = std::make_shared<DetailProfileRecord>();
    record->setName(QStringLiteral("profile %1").arg(n));
    auto lookup = std::make_shared<FlaggedLookupC>();
    lookup->setId(1);
    record->setFirstLink(lookup);
    record->setFirstPart(pictureNamed(QStringLiteral("profile picture")));
    record->setSecondPart(noteNamed(QStringLiteral("profile note")));
    auto caption = std::make_shared<CaptionedImageRecord>();
    caption->setPosition(1);
    caption->setCaption(noteNamed(QStringLiteral("caption")));
    caption->setImage(pictureNamed(QStringLiteral("captioned")));
    record->setSecondItems(listOf({ caption }));
    // Without a target the first items are never set. In the test profile 1 gets no link and
    // profile 2 links to profile 1, so both cases are loaded.
    if (to) {
        auto link = std::make_shared<RecordLink>();
        link->setId(n);
        link->setLinkedRecord(to);
        // 1.5 has an exact binary form, as have the 2.5 and 70.5 of the entries, so a value that
        // was stored and read again can be compared for equality.
        link->setValue(1.5f);
        record->setFirstItems(listOf({ link }));
    }
    return record;
}

std::shared_ptr<ItemListA> itemList(int n)
{
    auto record = std::make_shared<ItemListA>();
    record->setName(QStringLiteral("list %1").arg(n));
    record->setImage(pictureNamed(QStringLiteral("list picture")));
    // The entry with position 2 is put in front of the one with position 1, so list order and
    // position order differ. If the bulk load followed one order and the single load the other,
    // their lists would not match.
    auto first = std::make_shared<ItemListEntryA>();
    first->setPosition(2);
    auto second = std::make_shared<ItemListEntryA>();
    second->setPosition(1);
    record->setEntries(listOf({ first, second }));
    return record;
}

// Every one of the nine lists, with the nested children of link records and
// measures.
std::shared_ptr<EntryRecord> entry(int n, const std::shared_ptr<CompositeRecord> &related)
{
    auto record = std::make_shared<EntryRecord>();
    record->setRelatedRecord(related);
    // The dates of entry n run from 100 * n to 100 * n + 4, one for each dated field: 100 to 104
    // for entry 1 and 200 to 204 for entry 2. No two are equal, so a date that lands in the wrong
    // field or entry shows up.
    record->setFirstDate(at(100 * n));

    auto picture = std::make_shared<PositionedImageItemB>();
    picture->setPosition(1);
    picture->setImage(pictureNamed(QStringLiteral("entry picture %1").arg(n)));
    record->setImageItems(listOf({ picture }));
    auto labelled = std::make_shared<EntryLabelledDateItem>();
    labelled->setText(QStringLiteral("label"));
    labelled->setDate(at(100 * n + 1));
    labelled->setLookupItem(noteNamed(QStringLiteral("label note")));
    record->setLabelledDateItems(listOf({ labelled }));
    auto set = std::make_shared<EntryLookupSetItem>();
    set->setText(QStringLiteral("set"));
    set->setSecondLookup(noteNamed(QStringLiteral("second")));
    record->setLookupSetItems(listOf({ set }));

    auto text = std::make_shared<KeyedTextRecord>();
    text->setKeyText(QStringLiteral("key"));
    text->setText(QStringLiteral("text"));
    auto link = std::make_shared<PositionedLinkRecord>();
    link->setName(QStringLiteral("link"));
    link->setFirstDate(at(100 * n + 2));
    link->setItems(listOf({ text }));
    record->setLinkRecords(listOf({ link }));

    auto measurePicture = std::make_shared<PositionedImageItemA>();
    measurePicture->setPosition(1);
    measurePicture->setImage(pictureNamed(QStringLiteral("measure picture")));
    auto measure = std::make_shared<EntryMeasureItem>();
    measure->setText(QStringLiteral("measure"));
    measure->setFirstMeasure(2.5);
    measure->setSubItems(listOf({ measurePicture }));
    // The very object that is also in the entry's link records, not an equal one. The check of
    // ownLink at the end of the test relies on the link being in both places.
    measure->setFirstLink(link);
    record->setMeasureItems(listOf({ measure }));

    auto span = std::make_shared<EntryCodedSpanItem>();
    span->setCode(QChar(u'T'));
    span->setFirstDate(at(100 * n + 3));
    record->setCodedSpanItems(listOf({ span }));
    auto dated = std::make_shared<EntryDatedLinkItem>();
    dated->setDate(at(100 * n + 4));
    record->setDatedLinkItems(listOf({ dated }));
    auto value = std::make_shared<DatedMeasureRecord>();
    value->setPosition(1);
    value->setSmallNumber(87);
    value->setValue(70.5);
    record->setValueItems(listOf({ value }));
    auto lookupLink = std::make_shared<EntryLookupLinkItem>();
    lookupLink->setAmount(n);
    lookupLink->setLookupItem(noteNamed(QStringLiteral("lookup")));
    record->setLookupLinkItems(listOf({ lookupLink }));
    return record;
}

// Compares a list from the registry with what load returns for the id of each record. The
// assertions leave only this helper when they fail: a missing list is never dereferenced, and the
// test still goes on to the next kind of record.
template<typename T, typename Load>
void expectAsLoaded(const std::shared_ptr<const std::vector<std::shared_ptr<T>>> &listed,
    size_t count, const Load &load)
{
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), count);
    for (const std::shared_ptr<T> &record : *listed) {
        const std::shared_ptr<T> single = load(*record->getId());
        EXPECT_TRUE(record->deepEquals(single.get())) << record->toString().toStdString();
    }
}

// Holds a database with the three lookup rows that composite() and profile() refer to as id 1, and
// a registry that has already been loaded from it. The members are built in the order of their
// declaration, so events has to stay ahead of the registry that is constructed from it.
class StartupListingTest : public ::testing::Test
{
protected:
    StartupListingTest()
    {
        db.connection->executeUpdate(
            QStringLiteral("INSERT INTO lookup_group (id, name) VALUES (1, 'group')"));
        db.connection->executeUpdate(QStringLiteral(
            "INSERT INTO lookup_group_member (id, name, number) VALUES (1, 'member', 1)"));
        db.connection->executeUpdate(
            QStringLiteral("INSERT INTO flagged_lookup_c (id, name) VALUES (1, 'lookup')"));
        // Runs before any record is saved. The load inside the test is therefore the second one on
        // this registry, and its lists must show the records added since.
        RegistryLoad::loadAll(*db.connection, registry);
    }

    test::ChangeTestDatabase db;
    platform::EventAdmin events;
    RecordRegistry registry { events };
    const ChangeDaoConstants &daos = ChangeDaoConstants::get();
};

// Two records of every kind, so that a read per record would show; one picture
// has lost its scaled copy.
TEST_F(StartupListingTest, readsEachTableOnceIntoTheRecordsThatSingleLoadsGive)
{
    std::shared_ptr<DetailProfileRecord> previous;
    std::shared_ptr<EntryRecord> first;
    for (int n = 1; n <= 2; ++n) {
        auto record = composite(n);
        // A null old state makes the save an insert. The order within a round matters: the
        // composite is stored before the entry that relates to it, and the profile of the round
        // before is stored by the time the next one links to it.
        daos.ANCHOR_CHANGE_DAO.save(*db.connection, nullptr, record);
        auto next = profile(n, previous);
        daos.COMPOSITE_CHANGE_DAO.save(*db.connection, nullptr, next);
        previous = next;
        daos.ILLUSTRATED_CHANGE_DAO.save(*db.connection, nullptr, itemList(n));
        auto stored = entry(n, record);
        daos.CHILD_COLLECTION_SYNC.save(*db.connection, nullptr, stored);
        // Keeps the entry of round 1; round 2 leaves the variable alone.
        first = first ? first : stored;
    }
    // A later child of the first entry: its row follows those of the second
    // entry in the table.
    const auto edited = first->copy();
    auto later = std::make_shared<EntryLabelledDateItem>();
    later->setText(QStringLiteral("later label"));
    later->setDate(at(7));
    // The label already stored stays in front and the new one follows, so the save has one row to
    // add. The table then holds labels of entry 1, entry 2 and entry 1 again, and a load that took
    // the rows of an owner as one unbroken run would go wrong here.
    edited->setLabelledDateItems(listOf({ edited->getLabelledDateItems()->front(), later }));
    daos.CHILD_COLLECTION_SYNC.save(*db.connection, first, edited);
    const int32_t lost = *first->getImageItems()->front()->getImage()->getId();
    db.connection->executeUpdate(
        QStringLiteral("UPDATE image_record SET scaled_image_data = NULL WHERE id = ?"), { lost });
    // Throws away the statements logged by the fixture and by the saves above; without this they
    // would be counted as reads of the bulk load.
    db.takeStatements();

    RegistryLoad::loadAll(*db.connection, registry);

    // One statement per table; the picture items of composite records come in two
    // disjoint halves, those of the records and those of their groups.
    QMap<QString, int> reads;
    // The word after the first FROM is taken as the table, so "SELECT id FROM image_record" counts
    // for image_record. For a statement without FROM, indexOf gives -1 and the first word of the
    // statement becomes the key, which then may occur only once as well.
    for (const QString &statement : db.takeStatements()) {
        const QStringList words = statement.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ++reads[words.value(words.indexOf(QStringLiteral("FROM")) + 1)];
    }
    for (auto read = reads.begin(); read != reads.end(); ++read)
        EXPECT_EQ(read.value(), read.key() == QLatin1String("positioned_image_item_c") ? 2 : 1)
            << read.key().toStdString();
    // A table that was not read has no key in the map, so the loop above cannot notice it. These
    // tables must be present, which also keeps an empty log from passing.
    for (const char *table : { "lookup_item", "image_record", "record_link", "keyed_text_record",
             "positioned_image_item_a", "entry_record" })
        EXPECT_TRUE(reads.contains(QLatin1String(table))) << table;

    expectAsLoaded(registry.getCompositeRecordList(), 2,
        [&](int32_t id) { return daos.ANCHOR_CHANGE_DAO.load(*db.connection, id, registry); });
    expectAsLoaded(registry.getItemListAList(), 2,
        [&](int32_t id) { return daos.ILLUSTRATED_CHANGE_DAO.load(*db.connection, id, registry); });
    expectAsLoaded(registry.getEntryRecordList(), 2,
        [&](int32_t id) { return daos.CHILD_COLLECTION_SYNC.load(*db.connection, id, registry); });
    expectAsLoaded(registry.getDetailProfileRecordList(), 2, [&](int32_t id) {
        // A single load leaves the linked profiles as stubs.
        auto single = daos.COMPOSITE_CHANGE_DAO.load(*db.connection, id, registry);
        // Replaces each stub by the registry's full profile with the same id, so that both sides
        // of the comparison reach the same linked record. Profile 1 has no links to replace.
        if (const auto links = single->getFirstItems()) {
            for (const auto &link : *links)
                link->setLinkedRecord(
                    registry.getDetailProfileRecordMap().at(*link->getLinkedRecord()->getId()));
        }
        return single;
    });

    // A measure names its entry's own link record, not a stub of it.
    const auto ownLink = [](const EntryRecord &entry) {
        // Compares the pointers, so a second link object with equal content does not pass.
        return entry.getMeasureItems()->front()->getFirstLink() == entry.getLinkRecords()->front();
    };
    for (const auto &listed : *registry.getEntryRecordList()) {
        EXPECT_TRUE(ownLink(*listed));
        EXPECT_TRUE(
            ownLink(*daos.CHILD_COLLECTION_SYNC.load(*db.connection, *listed->getId(), registry)));
    }

    const auto labelled = registry.getEntryRecordMap().at(*first->getId())->getLabelledDateItems();
    // Has to stop the test on a wrong size, since back() below needs an element. The added label
    // is expected last, behind the one saved with the entry.
    ASSERT_EQ(labelled->size(), 2u);
    EXPECT_EQ(labelled->back()->getText(), later->getText());

    // The picture without its scaled copy is there, marked missing.
    const auto image
        = registry.getEntryRecordMap().at(*first->getId())->getImageItems()->front()->getImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getId(), lost);
    EXPECT_FALSE(image->getScaledImageData());
    EXPECT_EQ(image->getName(), first->getImageItems()->front()->getImage()->getName());
}

} // namespace
} // namespace quillmere
