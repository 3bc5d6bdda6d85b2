/*
 * Tests the DAOs for dated child rows one at a time, without a parent record around them: coded
 * spans, dated links and dated measures. The fixture stores two rows in each lookup table and two
 * entry records to act as parents. The tests save or insert an item, list it back by parent and
 * compare the objects, the recorded statements or the raw columns. Listing and resolving are
 * separate steps: list() reads the rows, and fill() then exchanges a reference for the registry's
 * own record.
 */
#include "persistence/ChangeTestDatabase.h"

#include "core/RecordRegistry.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/EntryDatedLinkItem.h"
#include "model/SimpleLookupA.h"
#include "model/SimpleLookupB.h"
#include "persistence/CodedDateChangeDao.h"
#include "persistence/DateRangeChangeDao.h"
#include "persistence/LinkedDateChangeDao.h"
#include "platform/base/EventAdmin.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Builds a reference that has an id and no name, enough for a save to write the column.
template<typename T>
std::shared_ptr<T> lookup(int32_t id)
{
    auto record = std::make_shared<T>();
    record->setId(id);
    return record;
}

QDateTime at(qint64 msecs)
{
    // Fixed to UTC, so results do not depend on the machine's time zone. For example, -1500 gives
    // 23:59:58.500 on 31 December 1969.
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

class DatedChildChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database is new, so each table numbers its rows 1 for "first" and 2 for "second";
        // the tests refer to them by these ids.
        for (const char *table : { "simple_lookup_a", "simple_lookup_b" }) {
            for (const char *name : { "first", "second" }) {
                db.connection->executeUpdate(
                    QStringLiteral("INSERT INTO %1 (name) VALUES (?)").arg(QLatin1String(table)),
                    { QLatin1String(name) });
            }
        }
        first = db.insertRow("entry_record");
        second = db.insertRow("entry_record");
        db.takeStatements();
    }

    std::shared_ptr<EntryCodedSpanItem> span(int32_t parent)
    {
        auto item = std::make_shared<EntryCodedSpanItem>();
        item->setParentId(parent);
        item->setPosition(1);
        item->setLinkedRecord(lookup<SimpleLookupB>(2));
        // Before the epoch with a millisecond remainder, and a plain instant.
        item->setFirstDate(at(-1500));
        item->setSecondDate(at(1'700'000'000'123));
        // The apostrophe and the accented letters would break or change if the text were pasted
        // into the statement or stored in the wrong encoding.
        item->setText(QStringLiteral("it's ünïcode"));
        item->setCode(QChar(u'T'));
        return item;
    }

    test::ChangeTestDatabase db;
    int32_t first = 0;
    int32_t second = 0;
    const DateRangeChangeDao spans {};
    const LinkedDateChangeDao links {};
};

TEST_F(DatedChildChangeTest, savesByDifferenceAndReadsBackWhatWasSaved)
{
    auto stored = span(first);
    spans.save(*db.connection, nullptr, stored);
    // Stops the test on failure, because the id is dereferenced further down.
    ASSERT_TRUE(stored->getId());
    EXPECT_EQ(db.takeStatements().size(), 2); // the insert and its generated key

    auto listed = spans.list(*db.connection, first);
    ASSERT_EQ(listed->size(), 1u);
    // The listed item is a new object built from the row, so equality here covers the way into the
    // database and back.
    EXPECT_TRUE(listed->front()->deepEquals(stored.get()))
        << listed->front()->toString().toStdString();
    EXPECT_TRUE(spans.list(*db.connection, second)->empty());
    db.takeStatements();

    // An equal copy writes nothing; the owner id is never rewritten, so changing
    // only it writes nothing either.
    auto edited = stored->copy();
    // Takes the stored state first and the wanted state second; the statements come from the
    // difference.
    spans.save(*db.connection, stored, edited);
    edited->setParentId(second);
    spans.save(*db.connection, stored, edited);
    EXPECT_TRUE(db.takeStatements().isEmpty());

    // A change rewrites the row once; absent values become NULL.
    edited->setText(std::nullopt);
    edited->setCode(std::nullopt);
    edited->setLinkedRecord(nullptr);
    spans.save(*db.connection, stored, edited);
    const QStringList statements = db.takeStatements();
    ASSERT_EQ(statements.size(), 1);
    EXPECT_TRUE(statements.front().startsWith(QLatin1String("UPDATE")));
    // Reads the columns directly, since a listed item could not show whether an absent text was
    // stored as NULL or in another form.
    const QVariantList row = db.row(
        "entry_coded_span_item", "parent_id, linked_record_id, text, code", *stored->getId());
    ASSERT_EQ(row.size(), 4);
    // The edited item still names the second parent, yet the row keeps the first even though it
    // was rewritten.
    EXPECT_EQ(row[0].toInt(), first);
    EXPECT_TRUE(row[1].isNull());
    EXPECT_TRUE(row[2].isNull());
    EXPECT_TRUE(row[3].isNull());

    // Puts the owner back to what the row holds; otherwise the comparison below would fail on the
    // parent id.
    edited->setParentId(first);
    listed = spans.list(*db.connection, first);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(edited.get()));

    // Without a new state the save deletes the stored row.
    spans.save(*db.connection, edited, nullptr);
    EXPECT_EQ(db.count("entry_coded_span_item"), 0);
}

TEST_F(DatedChildChangeTest, aRowWithoutReferenceOrDateReadsBackAbsent)
{
    // Written by hand to get a row with a NULL reference and no date, next to one inserted through
    // the DAO.
    db.connection->executeUpdate(QStringLiteral("INSERT INTO entry_dated_link_item "
                                                "(parent_id, position, linked_record_id) "
                                                "VALUES (?, 1, NULL)"),
        { second });
    auto item = std::make_shared<EntryDatedLinkItem>();
    item->setParentId(second);
    item->setPosition(2);
    item->setLinkedRecord(lookup<SimpleLookupA>(1));
    links.insert(*db.connection, *item);

    auto listed = links.list(*db.connection, second);
    ASSERT_EQ(listed->size(), 2u);
    // A NULL column gives a null pointer, not a record without an id.
    EXPECT_EQ(listed->at(0)->getLinkedRecord(), nullptr);
    EXPECT_FALSE(listed->at(0)->getDate());
    EXPECT_TRUE(listed->at(1)->deepEquals(item.get()));
    // No parent means no filter: both rows belong to the second parent and are still found.
    EXPECT_EQ(links.list(*db.connection, std::nullopt)->size(), 2u);
}

TEST_F(DatedChildChangeTest, fillingResolvesReferencesToTheRegistrysOwnRecords)
{
    platform::EventAdmin admin;
    RecordRegistry registry { admin };
    auto known = lookup<SimpleLookupA>(1);
    known->setName(QStringLiteral("first"));
    auto list = makeRecordList<SimpleLookupA>();
    list->push_back(known);
    registry.loadSimpleLookupAList(list);

    // Both ids exist as rows in the lookup table. What differs is that the registry knows the
    // first and not the second.
    for (int32_t id : { 1, 2 }) {
        auto item = std::make_shared<EntryDatedLinkItem>();
        item->setParentId(first);
        item->setLinkedRecord(lookup<SimpleLookupA>(id));
        links.insert(*db.connection, *item);
    }
    auto listed = links.list(*db.connection, first);
    ASSERT_EQ(listed->size(), 2u);
    for (const auto &item : *listed)
        links.fill(*db.connection, *item, &registry);
    // Compares addresses: the bare reference must have been exchanged for the registry's object.
    EXPECT_EQ(listed->at(0)->getLinkedRecord(), known);
    // The registry has no record 2: the reference becomes absent.
    EXPECT_EQ(listed->at(1)->getLinkedRecord(), nullptr);
}

TEST_F(DatedChildChangeTest, aFailedInsertLeavesTheRecordWithoutAnId)
{
    db.connection->executeText(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON entry_coded_span_item "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto item = span(first);
    EXPECT_THROW(spans.save(*db.connection, nullptr, item), platform::SqlError);
    // The trigger refuses the row before it is written, so the item must still count as new and
    // can be saved again later.
    EXPECT_FALSE(item->getId());
}

TEST_F(DatedChildChangeTest, listsMeasuresByCodeAndNeedsTheCodeToWrite)
{
    const CodedDateChangeDao measures {};
    // Two measures share the same code and are alike in every value set here; both must be stored
    // and listed.
    for (char16_t code : { u'W', u'L', u'W' }) {
        auto measure = std::make_shared<DatedMeasureRecord>();
        measure->setFirstNumber(first);
        measure->setSecondNumber(1);
        // The code is kept as the character's number, 87 for W and 76 for L.
        measure->setSmallNumber(int16_t(code));
        measure->setDate(at(86'400'000));
        measure->setValue(72.25);
        measures.save(*db.connection, nullptr, measure);
    }
    // Without a code the list covers all of the parent's measures; with one it narrows to those
    // that match, here two of three.
    EXPECT_EQ(measures.list(*db.connection, first)->size(), 3u);
    auto weights = measures.list(*db.connection, first, int16_t(u'W'));
    ASSERT_EQ(weights->size(), 2u);
    EXPECT_EQ(weights->front()->getSmallNumber(), int16_t(u'W'));
    EXPECT_EQ(weights->front()->getValue(), 72.25);
    // The parent and the code must both match; the second parent has no measures at all.
    EXPECT_TRUE(measures.list(*db.connection, second, int16_t(u'W'))->empty());

    auto uncoded = weights->front()->copy();
    uncoded->setSmallNumber(std::nullopt);
    // Drops the statements of the saves and lists above, so the last check sees the refused save
    // alone.
    db.takeStatements();
    // The missing code is detected before any statement runs, so the stored row is left as it was.
    EXPECT_THROW(
        measures.save(*db.connection, weights->front(), uncoded), platform::NullValueError);
    EXPECT_TRUE(db.takeStatements().isEmpty());
}

} // namespace
} // namespace quillmere
