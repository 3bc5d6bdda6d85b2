/*
 * Checks how a ChildSlot brings the stored children of one parent into line with an edited
 * collection. A Holder with a single list of dated links plays the parent, and linkSlot() supplies
 * the DAO and the accessors. The tests create rows with storedWith(), let sync() write the
 * difference between two Holders, and then look at the statement verbs or the stored positions;
 * load() is tested for the way back. Both verbs() and storedPositions() empty the recorded
 * statements, so a test that wants both must ask for the verbs first.
 */
#include "persistence/ChangeTestDatabase.h"

#include "core/UnitOfWork.h"
#include "model/EntryDatedLinkItem.h"
#include "persistence/LinkedDateChangeDao.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// A parent that holds one collection of dated links, paired by the links' ids.
struct Holder
{
    // Null means that the collection is absent, while an empty list is present without children.
    RecordList<EntryDatedLinkItem> links;
};

using Slot = ChildSlot<Holder>;

const LinkedDateChangeDao DAO {};

Slot linkSlot()
{
    // Pairing rests on the key that the third accessor returns, here the child's own id. The last
    // two accessors read and set the parent id, through which a new child comes under its parent.
    return Slot::of(Slot::Config<EntryDatedLinkItem, LinkedDateChangeDao> {
        DAO,
        [](const Holder &h) { return h.links; },
        [](Holder &h, RecordList<EntryDatedLinkItem> l) { h.links = std::move(l); },
        [](const EntryDatedLinkItem &c) { return c.getId(); },
        [](const EntryDatedLinkItem &c) { return c.getParentId(); },
        [](EntryDatedLinkItem &c, std::optional<int32_t> id) { c.setParentId(id); },
    });
}

std::shared_ptr<EntryDatedLinkItem> link(int32_t position, std::optional<int32_t> parent)
{
    // The id stays unset, which is what marks the child as new to a sync.
    auto item = std::make_shared<EntryDatedLinkItem>();
    item->setParentId(parent);
    item->setPosition(position);
    return item;
}

RecordList<EntryDatedLinkItem> listOf(
    std::initializer_list<std::shared_ptr<EntryDatedLinkItem>> items)
{
    // The list shares the objects passed in, so ids assigned during a sync show in them too.
    auto list = makeRecordList<EntryDatedLinkItem>();
    list->assign(items);
    return list;
}

class ChildPairingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = db.insertRow("entry_record");
        // Stays without children, for the load that must find none.
        other = db.insertRow("entry_record");
    }

    std::shared_ptr<EntryDatedLinkItem> link(int32_t position)
    {
        // The member function hides the free one of the same name, hence the qualified call here
        // and in the tests that need a child without a parent.
        return quillmere::link(position, parent);
    }

    // Stores `count` links under the parent and returns them as a stored collection.
    Holder storedWith(int count)
    {
        Holder stored { makeRecordList<EntryDatedLinkItem>() };
        for (int i = 1; i <= count; ++i) {
            auto item = link(i);
            // The insert gives the item its id, so the list can serve as the stored side of a sync
            // without being read back.
            DAO.insert(*db.connection, *item);
            stored.links->push_back(item);
        }
        db.takeStatements();
        return stored;
    }

    QList<int> storedPositions()
    {
        QList<int> positions;
        const RecordList<EntryDatedLinkItem> stored = DAO.list(*db.connection, parent);
        // A missing position shows as -1, which no test here stores.
        for (const auto &item : *stored)
            positions << item->getPosition().value_or(-1);
        db.takeStatements();
        return positions;
    }

    QStringList verbs()
    {
        QStringList result;
        // Takes the text before the first space. The read of a generated key is kept, so one
        // inserted child shows as INSERT followed by SELECT.
        for (const QString &statement : db.takeStatements())
            result << statement.section(QLatin1Char(' '), 0, 0);
        return result;
    }

    test::ChangeTestDatabase db;
    int32_t parent = 0;
    int32_t other = 0;
    const Slot slot = linkSlot();
};

TEST_F(ChildPairingTest, deletesVanishedChildrenFirstThenUpdatesMatchedAndInsertsNew)
{
    Holder stored = storedWith(3);
    // Holds child 3, a new child and child 2, in that order; child 1 is left out. The order
    // differs from the stored one to show that pairing goes by id and not by place in the list.
    Holder edited { listOf({ stored.links->at(2)->copy(), quillmere::link(9, std::nullopt),
        stored.links->at(1)->copy() }) };
    edited.links->at(0)->setPosition(30);

    slot.sync(*db.connection, &stored, edited, parent);

    // Child 1 vanished, child 3 changed, the new one is inserted under the parent,
    // child 2 is unchanged and writes nothing.
    EXPECT_EQ(verbs(),
        QStringList({ QStringLiteral("DELETE"), QStringLiteral("UPDATE"), QStringLiteral("INSERT"),
            QStringLiteral("SELECT") }));
    // The child was built without a parent or an id; the sync has filled in both on the caller's
    // object.
    EXPECT_EQ(edited.links->at(1)->getParentId(), parent);
    EXPECT_TRUE(edited.links->at(1)->getId());
    // The rows come back in the order they were inserted, not by position: child 2, then child 3
    // with its new 30, then the new child with 9.
    EXPECT_EQ(storedPositions(), QList<int>({ 2, 30, 9 }));
}

TEST_F(ChildPairingTest, anAbsentSideMakesEveryChildOfTheOtherVanishedOrNew)
{
    Holder stored = storedWith(2);
    // An empty Holder has a null list, which deletes both children just as an empty list does
    // below.
    slot.sync(*db.connection, &stored, Holder {}, parent);
    EXPECT_EQ(verbs(), QStringList({ QStringLiteral("DELETE"), QStringLiteral("DELETE") }));

    Holder edited { listOf(
        { quillmere::link(1, std::nullopt), quillmere::link(2, std::nullopt) }) };
    slot.sync(*db.connection, nullptr, edited, parent);
    EXPECT_EQ(storedPositions(), QList<int>({ 1, 2 }));

    // An empty collection is present: every stored child has vanished.
    Holder emptied { makeRecordList<EntryDatedLinkItem>() };
    // The sync before this one gave the edited children their ids, so that Holder can now act as
    // the stored side.
    slot.sync(*db.connection, &edited, emptied, parent);
    EXPECT_TRUE(storedPositions().isEmpty());
}

TEST_F(ChildPairingTest, aDuplicatedKeyPairsWithTheFirstStoredChildOfThatKey)
{
    Holder stored = storedWith(1);
    auto first = stored.links->at(0)->copy();
    first->setPosition(10);
    auto second = stored.links->at(0)->copy();
    second->setPosition(20);
    // Both copies carry the id of the single stored child and differ in position alone.
    Holder edited { listOf({ first, second }) };

    slot.sync(*db.connection, &stored, edited, parent);

    // Both edited copies are saved against the one stored child, in order.
    EXPECT_EQ(verbs(), QStringList({ QStringLiteral("UPDATE"), QStringLiteral("UPDATE") }));
    // Both updates hit the same row, 10 first and then 20, so the last one stands.
    EXPECT_EQ(storedPositions(), QList<int>({ 20 }));
}

TEST_F(ChildPairingTest, aFailedSaveRolledBackLeavesRowsAndIdsAsBefore)
{
    Holder stored = storedWith(1);
    // Settles the stored child, so that rolling back the failed sync cannot take its row away too.
    db.connection->commit();
    db.connection->executeText(
        QStringLiteral("CREATE TEMP TRIGGER refuseThird BEFORE INSERT ON entry_dated_link_item "
                       "WHEN NEW.position = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Neither new child matches the stored one. The sync deletes child 1, inserts position 2 and
    // then fails on position 3, so there is finished work to undo.
    Holder edited { listOf(
        { quillmere::link(2, std::nullopt), quillmere::link(3, std::nullopt) }) };

    {
        UnitOfWork unit(*db.connection);
        // The id log's scope closes while the exception leaves the inner block, before the unit of
        // work ends and the rows are rolled back.
        EXPECT_THROW(
            {
                AssignedIdLog::Scope save;
                slot.sync(*db.connection, &stored, edited, parent);
            },
            platform::SqlError);
    }

    EXPECT_EQ(storedPositions(), QList<int>({ 1 }));
    // The child at position 2 had already been inserted when its neighbour was refused. An id left
    // on it would point to a row that no longer exists, and a later save could take it for a
    // stored child.
    for (const auto &item : *edited.links) {
        EXPECT_FALSE(item->getId());
        EXPECT_FALSE(item->getParentId());
    }
}

TEST_F(ChildPairingTest, loadsTheChildrenOfOneParentOnlyWhenThereAreAny)
{
    storedWith(2);
    Holder loaded;
    slot.load(*db.connection, loaded, other);
    // The list stays null for a parent without rows; it is not replaced by an empty one.
    EXPECT_EQ(loaded.links, nullptr);
    slot.load(*db.connection, loaded, parent);
    ASSERT_TRUE(loaded.links);
    EXPECT_EQ(loaded.links->size(), 2u);
}

} // namespace
} // namespace quillmere
