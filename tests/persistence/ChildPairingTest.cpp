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
    RecordList<EntryDatedLinkItem> links;
};

using Slot = ChildSlot<Holder>;

const LinkedDateChangeDao DAO {};

Slot linkSlot()
{
    return Slot::of(Slot::Spec<EntryDatedLinkItem, LinkedDateChangeDao> {
        DAO,
        [](const Holder &h) { return h.links; },
        [](Holder &h, RecordList<EntryDatedLinkItem> l) { h.links = std::move(l); },
        [](const EntryDatedLinkItem &c) { return c.getId(); },
        [](const EntryDatedLinkItem &c) { return c.getParentId(); },
        [](EntryDatedLinkItem &c, std::optional<int32_t> id) { c.setParentId(id); },
    });
}

std::shared_ptr<EntryDatedLinkItem> link(int32_t position, std::optional<int32_t> parent = 5)
{
    auto item = std::make_shared<EntryDatedLinkItem>();
    item->setParentId(parent);
    item->setPosition(position);
    return item;
}

RecordList<EntryDatedLinkItem> listOf(
    std::initializer_list<std::shared_ptr<EntryDatedLinkItem>> items)
{
    auto list = makeRecordList<EntryDatedLinkItem>();
    list->assign(items);
    return list;
}

class ChildPairingTest : public ::testing::Test
{
protected:
    // Stores `count` links under parent 5 and returns them as a stored collection.
    Holder storedWith(int count)
    {
        Holder stored { makeRecordList<EntryDatedLinkItem>() };
        for (int i = 1; i <= count; ++i) {
            auto item = link(i);
            DAO.insert(*db.connection, *item);
            stored.links->push_back(item);
        }
        db.takeStatements();
        return stored;
    }

    QList<int> storedPositions()
    {
        QList<int> positions;
        const RecordList<EntryDatedLinkItem> stored = DAO.list(*db.connection, 5);
        for (const auto &item : *stored)
            positions << item->getPosition().value_or(-1);
        db.takeStatements();
        return positions;
    }

    QStringList verbs()
    {
        QStringList result;
        for (const QString &statement : db.takeStatements())
            result << statement.section(QLatin1Char(' '), 0, 0);
        return result;
    }

    test::ChangeTestDatabase db;
    const Slot slot = linkSlot();
};

TEST_F(ChildPairingTest, deletesVanishedChildrenFirstThenUpdatesMatchedAndInsertsNew)
{
    Holder stored = storedWith(3);
    Holder edited { listOf(
        { stored.links->at(2)->copy(), link(9, std::nullopt), stored.links->at(1)->copy() }) };
    edited.links->at(0)->setPosition(30);

    slot.sync(*db.connection, &stored, edited, 5);

    // Child 1 vanished, child 3 changed, the new one is inserted under the parent,
    // child 2 is unchanged and writes nothing.
    EXPECT_EQ(verbs(),
        QStringList({ QStringLiteral("DELETE"), QStringLiteral("UPDATE"), QStringLiteral("INSERT"),
            QStringLiteral("SELECT") }));
    EXPECT_EQ(edited.links->at(1)->getParentId(), 5);
    EXPECT_TRUE(edited.links->at(1)->getId());
    EXPECT_EQ(storedPositions(), QList<int>({ 2, 30, 9 }));
}

TEST_F(ChildPairingTest, anAbsentSideMakesEveryChildOfTheOtherVanishedOrNew)
{
    Holder stored = storedWith(2);
    slot.sync(*db.connection, &stored, Holder {}, 5);
    EXPECT_EQ(verbs(), QStringList({ QStringLiteral("DELETE"), QStringLiteral("DELETE") }));

    Holder edited { listOf({ link(1, std::nullopt), link(2, std::nullopt) }) };
    slot.sync(*db.connection, nullptr, edited, 5);
    EXPECT_EQ(storedPositions(), QList<int>({ 1, 2 }));

    // An empty collection is present: every stored child has vanished.
    Holder emptied { makeRecordList<EntryDatedLinkItem>() };
    slot.sync(*db.connection, &edited, emptied, 5);
    EXPECT_TRUE(storedPositions().isEmpty());
}

TEST_F(ChildPairingTest, aDuplicatedKeyPairsWithTheFirstStoredChildOfThatKey)
{
    Holder stored = storedWith(1);
    auto first = stored.links->at(0)->copy();
    first->setPosition(10);
    auto second = stored.links->at(0)->copy();
    second->setPosition(20);
    Holder edited { listOf({ first, second }) };

    slot.sync(*db.connection, &stored, edited, 5);

    // Both edited copies are saved against the one stored child, in order.
    EXPECT_EQ(verbs(), QStringList({ QStringLiteral("UPDATE"), QStringLiteral("UPDATE") }));
    EXPECT_EQ(storedPositions(), QList<int>({ 20 }));
}

TEST_F(ChildPairingTest, aFailedSaveRolledBackLeavesRowsAndIdsAsBefore)
{
    Holder stored = storedWith(1);
    db.connection->commit();
    db.connection->executeText(
        QStringLiteral("CREATE TEMP TRIGGER refuseThird BEFORE INSERT ON entry_dated_link_item "
                       "WHEN NEW.position = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Holder edited { listOf({ link(2, std::nullopt), link(3, std::nullopt) }) };

    {
        UnitOfWork unit(*db.connection);
        EXPECT_THROW(
            {
                AssignedIdLog::Scope save;
                slot.sync(*db.connection, &stored, edited, 5);
            },
            platform::SqlError);
    }

    EXPECT_EQ(storedPositions(), QList<int>({ 1 }));
    for (const auto &item : *edited.links) {
        EXPECT_FALSE(item->getId());
        EXPECT_FALSE(item->getParentId());
    }
}

TEST_F(ChildPairingTest, loadsTheChildrenOfOneParentOnlyWhenThereAreAny)
{
    storedWith(2);
    Holder loaded;
    slot.load(*db.connection, loaded, 6);
    EXPECT_EQ(loaded.links, nullptr);
    slot.load(*db.connection, loaded, 5);
    ASSERT_TRUE(loaded.links);
    EXPECT_EQ(loaded.links->size(), 2u);
}

} // namespace
} // namespace quillmere
