/*
 * Saves, edits, reloads and deletes entries through ChildCollectionSync, and checks both the rows
 * left in the database and the order of the logged statements. The fixture builds an entry with
 * nine filled child lists, stores it and loads it back, and the tests then pass a "before" and an
 * "edited" state to save. A null before state inserts, and children are paired by id. Reloading
 * empties the statement log, so a summary taken afterwards shows just what the next operation
 * wrote. Children must be written after their parent row and deleted before it, from the last list
 * to the first.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "model/CompositeRecord.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryLabelledDateItem.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryLookupSetItem.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedLinkRecord.h"
#include "persistence/ChildCollectionSync.h"
#include "platform/base/EventAdmin.h"

#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::noteNamed;
using test::pictureNamed;

// Turns seconds since the epoch into a UTC time, so comparisons do not depend on the time zone of
// the machine: at(10) is 10,000 ms, ten seconds past midnight on 1 January 1970.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, QTimeZone::utc());
}

// Wraps the child in a new list on each call, so two entries never share a list object, while the
// child itself is shared with the caller.
template<typename T>
RecordList<T> one(std::shared_ptr<T> item)
{
    auto list = makeRecordList<T>();
    list->push_back(std::move(item));
    return list;
}

// The position of every child of every list, list by list, "-" for an absent list.
std::string positions(const EntryRecord &entry)
{
    // For full(10) the result is "11 | 12 | 13 | 14 | 15 | 16 | 17". An absent list gives "-" and
    // an empty one gives an empty part, so the two stay distinct.
    QStringList lists;
    auto add = [&lists](const auto &list) {
        QStringList values;
        if (!list) {
            lists << QStringLiteral("-");
            return;
        }
        // A child without a position shows as -1 and still takes its place in the list.
        for (const auto &child : *list)
            values << QString::number(child->getPosition().value_or(-1));
        lists << values.join(QLatin1Char(' '));
    };
    // Seven lists take part. Measure items and lookup links are left out, so a test that cares
    // about them has to check them separately.
    add(entry.getImageItems());
    add(entry.getLabelledDateItems());
    add(entry.getLookupSetItems());
    add(entry.getLinkRecords());
    add(entry.getCodedSpanItems());
    add(entry.getDatedLinkItems());
    add(entry.getValueItems());
    return lists.join(QStringLiteral(" | ")).toStdString();
}

// gtest builds a new fixture object for each test, so rows, log and registry do not carry over
// from one test to the next.
class EntryChangeTest : public ::testing::Test
{
protected:
    // An entry with one child in each of its nine lists, the children that own
    // notes or pictures with theirs.
    std::shared_ptr<EntryRecord> full(int base)
    {
        // The base spreads through the positions, dates and the lookup link's amount: base 10
        // gives positions 11 to 17 and the amount 18. Entries built from bases at least 10 apart
        // can therefore be told apart by their positions. No child gets a parent id here, because
        // the save has to supply it.
        auto entry = std::make_shared<EntryRecord>();
        entry->setFirstDate(at(base));
        entry->setSecondDate(at(base + 1));

        auto picture = std::make_shared<PositionedImageItemB>();
        picture->setPosition(base + 1);
        picture->setImage(pictureNamed(QStringLiteral("picture")));
        entry->setImageItems(one(picture));

        auto labelled = std::make_shared<EntryLabelledDateItem>();
        labelled->setText(QStringLiteral("label"));
        labelled->setPosition(base + 2);
        labelled->setDate(at(base + 2));
        labelled->setLookupItem(noteNamed(QStringLiteral("label note")));
        entry->setLabelledDateItems(one(labelled));

        auto set = std::make_shared<EntryLookupSetItem>();
        set->setText(QStringLiteral("set"));
        set->setPosition(base + 3);
        set->setSecondLookup(noteNamed(QStringLiteral("second")));
        entry->setLookupSetItems(one(set));

        auto link = std::make_shared<PositionedLinkRecord>();
        link->setName(QStringLiteral("link"));
        link->setPosition(base + 4);
        entry->setLinkRecords(one(link));

        auto measure = std::make_shared<EntryMeasureItem>();
        measure->setText(QStringLiteral("measure"));
        measure->setFirstMeasure(2.5);
        measure->setLookupItem(noteNamed(QStringLiteral("measure note")));
        entry->setMeasureItems(one(measure));

        auto span = std::make_shared<EntryCodedSpanItem>();
        span->setPosition(base + 5);
        span->setCode(QChar(u'T'));
        entry->setCodedSpanItems(one(span));

        auto dated = std::make_shared<EntryDatedLinkItem>();
        dated->setPosition(base + 6);
        dated->setDate(at(base + 6));
        entry->setDatedLinkItems(one(dated));

        auto value = std::make_shared<DatedMeasureRecord>();
        value->setPosition(base + 7);
        value->setSmallNumber(87);
        value->setValue(70.5);
        entry->setValueItems(one(value));

        auto lookupLink = std::make_shared<EntryLookupLinkItem>();
        lookupLink->setAmount(base + 8);
        lookupLink->setLookupItem(noteNamed(QStringLiteral("lookup")));
        entry->setLookupLinkItems(one(lookupLink));
        return entry;
    }

    // Returns the loaded record, not the one passed in, so a test starts from exactly what a load
    // yields. The passed entry also receives its id from the save, which lets a caller keep using
    // it to find the row.
    std::shared_ptr<EntryRecord> stored(std::shared_ptr<EntryRecord> entry)
    {
        dao.save(*db.connection, nullptr, entry);
        return reloaded(*entry->getId());
    }

    // Drops the statements of the load and of whatever ran before it. Call summary() first if
    // those statements matter.
    std::shared_ptr<EntryRecord> reloaded(int32_t id)
    {
        auto record = dao.load(*db.connection, id, registry);
        db.takeStatements();
        return record;
    }

    // Takes the statements out of the log, so a second call without new work in between gives an
    // empty string.
    std::string summary() { return test::verbsAndTables(db.takeStatements()); }

    test::ChangeTestDatabase db;
    // Must stay declared before the registry, which is initialised with a reference to it; members
    // are constructed in declaration order.
    platform::EventAdmin events;
    RecordRegistry registry { events };
    const ChildCollectionSync dao {};
};

TEST_F(EntryChangeTest, storesAllNineListsUnderTheNewEntryAndReadsThemBackInPlace)
{
    // The related record exists both as a row and in the registry, under the same id, so that a
    // load can resolve the reference to the registered object.
    auto related = std::make_shared<CompositeRecord>();
    related->setId(db.insertRow("composite_record"));
    auto composites = makeRecordList<CompositeRecord>();
    composites->push_back(related);
    registry.loadCompositeRecordList(composites);

    auto entry = full(10);
    // The stub carries the id alone. Saving needs no more than that to write the reference.
    auto stub = std::make_shared<CompositeRecord>();
    stub->setId(related->getId());
    entry->setRelatedRecord(stub);
    dao.save(*db.connection, nullptr, entry);
    ASSERT_TRUE(entry->getId());
    // The parent id sits in different fields: value items and link records keep it as their first
    // number, lookup links as their parent id.
    EXPECT_EQ(entry->getValueItems()->front()->getFirstNumber(), entry->getId());
    EXPECT_EQ(entry->getLinkRecords()->front()->getFirstNumber(), entry->getId());
    EXPECT_EQ(entry->getLookupLinkItems()->front()->getParentId(), entry->getId());

    auto back = reloaded(*entry->getId());
    // Compares pointers, so the load must hand out the registry's own object and not an equal
    // copy.
    EXPECT_EQ(back->getRelatedRecord(), related);
    EXPECT_EQ(positions(*back), positions(*entry));
    // Replaces the stub by the registered object, so the field comparison below cannot differ over
    // which object stands for the relation.
    entry->setRelatedRecord(related);
    EXPECT_TRUE(back->fieldsEqual(entry.get()));
    // Scaled data is compared because a load does not read the full picture bytes.
    EXPECT_EQ(back->getImageItems()->front()->getImage()->getScaledImageData(),
        entry->getImageItems()->front()->getImage()->getScaledImageData());
    EXPECT_EQ(back->getLabelledDateItems()->front()->getLookupItem()->getName(),
        QStringLiteral("label note"));
    EXPECT_EQ(
        back->getLookupSetItems()->front()->getSecondLookup()->getName(), QStringLiteral("second"));
    EXPECT_EQ(back->getMeasureItems()->front()->getLookupItem()->getName(),
        QStringLiteral("measure note"));
    EXPECT_EQ(
        back->getLookupLinkItems()->front()->getLookupItem()->getName(), QStringLiteral("lookup"));
    // The base 10 plus 8, as full() sets it.
    EXPECT_EQ(back->getLookupLinkItems()->front()->getAmount(), 18);
}

TEST_F(EntryChangeTest, pairsChildrenByIdListByList)
{
    // The save writes the new id into this object, which is why the entry can still be asked for
    // its id after the stored copy has taken over as the before state.
    auto entry = full(10);
    auto second = std::make_shared<EntryDatedLinkItem>();
    second->setPosition(30);
    entry->getDatedLinkItems()->push_back(second);
    auto before = stored(entry);

    // Unchanged: every child is paired with itself and nothing is written.
    dao.save(*db.connection, before, before->copy());
    EXPECT_EQ(summary(), "");

    // The first dated link vanishes and the second is in the list twice: both
    // copies pair with it. The value leaves its list while a new lookup link
    // joins the last list. Vanished children go first, from the last list to the
    // first, then the kept and new ones from the first list to the last.
    auto edited = before->copy();
    auto &links = *edited->getDatedLinkItems();
    // With the first link gone, front() is the link at position 30. Its copy keeps the same id, so
    // the list holds positions 31 and 32 for one stored row.
    links.erase(links.begin());
    auto twice = links.front()->copy();
    links.front()->setPosition(31);
    twice->setPosition(32);
    links.push_back(twice);
    edited->getValueItems()->clear();
    auto added = std::make_shared<EntryLookupLinkItem>();
    added->setAmount(5);
    edited->getLookupLinkItems()->push_back(added);
    // The value list comes after the dated links, so its delete is logged first. Both copies then
    // update the same row, and the added lookup link has no lookup item, hence a single insert.
    dao.save(*db.connection, before, edited);
    EXPECT_EQ(summary(),
        "DELETE dated_measure_record, DELETE entry_dated_link_item, UPDATE "
        "entry_dated_link_item, UPDATE entry_dated_link_item, INSERT entry_lookup_link_item");
    EXPECT_EQ(added->getParentId(), entry->getId());

    auto after = reloaded(*entry->getId());
    // Two updates hit one row, and the later one wins: position 32 remains.
    ASSERT_EQ(after->getDatedLinkItems()->size(), 1u);
    EXPECT_EQ(after->getDatedLinkItems()->front()->getPosition(), 32);
    // A list without rows is loaded as an absent list, not as an empty one.
    EXPECT_FALSE(after->getValueItems());
    EXPECT_EQ(after->getLookupLinkItems()->size(), 2u);

    // An absent edited list deletes the stored children; a changed date alone
    // rewrites the row.
    auto cleared = after->copy();
    cleared->setLookupLinkItems(nullptr);
    cleared->setThirdDate(at(99));
    dao.save(*db.connection, after, cleared);
    // Of the two lookup links, the one from full() takes its lookup item with it, right after its
    // own row. The added one never had a lookup item, so just its row goes.
    EXPECT_EQ(summary(),
        "UPDATE entry_record, DELETE entry_lookup_link_item, DELETE lookup_item, DELETE "
        "entry_lookup_link_item");
}

TEST_F(EntryChangeTest, deletesTheChildrenFromTheLastListToTheFirstBeforeTheRow)
{
    auto entry = stored(full(10));
    // A second complete entry shows that the removal stays within the first entry's children.
    auto other = stored(full(20));

    dao.remove(*db.connection, *entry);
    const std::string deletes = summary();
    // Notes and pictures are deleted in between and are not listed here; the loop checks the
    // relative order of these tables and lets other deletes stand between them.
    const char *order[] = { "entry_lookup_link_item", "dated_measure_record",
        "entry_dated_link_item", "entry_coded_span_item", "entry_measure_item",
        "positioned_link_record", "entry_lookup_set_item", "entry_labelled_date_item",
        "positioned_image_item_b", "entry_record" };
    size_t from = 0;
    for (const char *table : order) {
        // The trailing comma makes the whole table name match. The last statement in the summary
        // has no comma after it, so the search without one serves for entry_record. Searching from
        // the previous hit onwards makes a table that was deleted too early count as not found.
        const size_t found = deletes.find(std::string("DELETE ") + table + ",", from);
        const size_t last = deletes.find(std::string("DELETE ") + table, from);
        ASSERT_NE(last, std::string::npos) << table << " in " << deletes;
        from = found == std::string::npos ? last : found;
    }
    // The single row left in each table belongs to the other entry.
    for (const char *table : order)
        EXPECT_EQ(db.count(table), 1) << table;
    EXPECT_EQ(positions(*reloaded(*other->getId())), positions(*other));
    test::expectSound(*db.connection);
}

// A measure refers to a link record of the same entry: the measure must go
// before the link record, or the database refuses the delete.
TEST_F(EntryChangeTest, removesMeasuresBeforeTheLinkRecordsTheyReferTo)
{
    auto linked = [this](int base) {
        auto entry = full(base);
        // The measure points at the same object that sits in the link list. Links are saved before
        // measures, so the link has its id by the time the measure row is written.
        entry->getMeasureItems()->front()->setFirstLink(entry->getLinkRecords()->front());
        return stored(entry);
    };

    auto before = linked(10);
    auto edited = before->copy();
    // Emptying both lists in one edit makes the save delete both rows, and going from the last
    // list to the first takes the measure before the link.
    edited->getLinkRecords()->clear();
    edited->getMeasureItems()->clear();
    EXPECT_NO_THROW(dao.save(*db.connection, before, edited));
    EXPECT_EQ(db.count("positioned_link_record"), 0);
    EXPECT_EQ(db.count("entry_measure_item"), 0);

    auto other = linked(20);
    EXPECT_NO_THROW(dao.remove(*db.connection, *other));
    // The first entry's row survives, since its edit removed children but not the entry.
    EXPECT_EQ(db.count("entry_record"), 1);
    test::expectSound(*db.connection);
}

TEST_F(EntryChangeTest, listsEveryEntryAsLoadGivesItReadingEachTableOnce)
{
    std::vector<std::shared_ptr<EntryRecord>> entries;
    for (int i = 0; i < 3; ++i)
        entries.push_back(stored(full(100 * (i + 1))));
    // An entry without any children, to show that it is listed too and that its lists stay absent.
    dao.save(*db.connection, nullptr, std::make_shared<EntryRecord>());
    // The first entry's children no longer lie together in their tables.
    auto grown = entries.front()->copy();
    // This span is inserted after the spans of the other entries, so a reader that relies on
    // neighbouring rows would give it to the wrong entry or lose it.
    auto span = std::make_shared<EntryCodedSpanItem>();
    span->setPosition(7);
    grown->getCodedSpanItems()->push_back(span);
    dao.save(*db.connection, entries.front(), grown);
    db.takeStatements();

    const auto all = dao.listAll(*db.connection, registry);
    const std::string reads = summary();
    const QStringList tables = QString::fromStdString(reads).split(QStringLiteral(", "));
    // A set drops duplicates, so equal sizes mean that no table was read twice, however many lists
    // share it.
    EXPECT_EQ(tables.size(), QSet<QString>(tables.begin(), tables.end()).size()) << reads;
    // Guards the check above, which an empty log or a list left unread would also pass.
    EXPECT_TRUE(tables.contains(QStringLiteral("SELECT entry_lookup_link_item"))) << reads;
    ASSERT_EQ(all->size(), 4u);
    for (const auto &record : *all) {
        // Loading the same entry alone is the yardstick for the bulk read.
        auto one = reloaded(*record->getId());
        EXPECT_TRUE(record->deepEquals(one.get())) << positions(*record);
    }
    // The first entry has its original span and the added one; the last is the entry saved without
    // children.
    EXPECT_EQ(all->front()->getCodedSpanItems()->size(), 2u);
    EXPECT_FALSE(all->back()->getImageItems());
}

} // namespace
} // namespace quillmere
