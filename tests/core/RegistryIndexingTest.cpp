/*
 * Checks the helpers that keep record lists, id maps, key groups and a position index in step with
 * each other. Each test builds small records, applies an operation and compares both the order of
 * ids and, where ids alone cannot tell, the identity of the stored pointers. Failed changes must
 * leave the containers as they were, and replacements must keep a record's place unless its key
 * changes.
 */
#include "core/RegistryIndexing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace quillmere {
namespace {

// Minimal record for the templates. Both fields are optional so that a test can leave out the id
// or the key.
struct Keyed
{
    std::optional<int32_t> id;
    std::optional<int32_t> key;
    std::optional<int32_t> getId() const { return id; }
};

using KeyedPtr = std::shared_ptr<Keyed>;

// Each call makes a new object, so two records with the same id are still different pointers,
// which lets the tests tell a replacement from the record it replaced.
KeyedPtr keyed(std::optional<int32_t> id, std::optional<int32_t> key = {})
{
    return std::make_shared<Keyed>(Keyed { id, key });
}

// Reads the ids in list order. The id is dereferenced unchecked, so the list must hold no null
// record and none without an id.
std::vector<int32_t> idsOf(const RecordList<Keyed> &list)
{
    std::vector<int32_t> ids;
    for (const auto &record : *list)
        ids.push_back(*record->id);
    return ids;
}

TEST(RegistryIndexingTest, GroupingKeepsRecordsOfOneKeyThatAreNotAdjacent)
{
    auto list = makeRecordList<Keyed>();
    for (auto [id, key] : { std::pair { 1, 1 }, { 2, 1 }, { 3, 2 }, { 4, 1 } })
        list->push_back(keyed(id, key));
    list->push_back(keyed(5));
    RecordGroupMap<Keyed> groups;
    // The return value names the records that have no key: record 5 is reported and joins no
    // group. Record 4 joins group 1 although record 3 of group 2 stands between it and record 2.
    EXPECT_EQ(RegistryIndexing::group(groups, *list, [](const Keyed &k) { return k.key; }),
        std::vector<int32_t>({ 5 }));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(idsOf(groups[1]), std::vector<int32_t>({ 1, 2, 4 }));
    EXPECT_EQ(idsOf(groups[2]), std::vector<int32_t>({ 3 }));
}

TEST(RegistryIndexingTest, ReplacingInGroupsKeepsThePlaceOrMovesToTheNewKey)
{
    RecordGroupMap<Keyed> groups;
    for (auto [id, key] : { std::pair { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 2 } })
        RegistryIndexing::addToGroup(groups, key, keyed(id, key));

    const auto sameKey = keyed(2, 1);
    // The second argument is the key the record is thought to be filed under, the third its new
    // key. With both at 1, the new record 2 takes the middle place of 1, 2, 3.
    RegistryIndexing::replaceInGroups(groups, 1, 1, sameKey);
    EXPECT_EQ(idsOf(groups[1]), std::vector<int32_t>({ 1, 2, 3 }));
    EXPECT_EQ((*groups[1])[1], sameKey);

    // A changed key takes record 1 out of group 1 and creates group 3 for it.
    RegistryIndexing::replaceInGroups(groups, 1, 3, keyed(1, 3));
    EXPECT_EQ(idsOf(groups[1]), std::vector<int32_t>({ 2, 3 }));
    EXPECT_EQ(idsOf(groups[3]), std::vector<int32_t>({ 1 }));

    // A wrong hint (the record was filed under 1, not 2) still finds it.
    RegistryIndexing::replaceInGroups(groups, 2, 2, keyed(3, 2));
    EXPECT_EQ(idsOf(groups[1]), std::vector<int32_t>({ 2 }));
    EXPECT_EQ(idsOf(groups[2]), std::vector<int32_t>({ 4, 3 }));

    // With no key hint the record is searched for by id. Record 2 is the last one in group 1, so
    // its removal empties that list.
    RegistryIndexing::removeFromGroups(groups, std::nullopt, 2);
    ASSERT_TRUE(groups[1]);
    EXPECT_TRUE(groups[1]->empty()); // an emptied group list stays
}

TEST(RegistryIndexingTest, ApplyChangesChecksEveryRecordBeforeChangingAnything)
{
    auto list = makeRecordList<Keyed>();
    RecordIdMap<Keyed> ids;
    RegistryIndexing::applyChanges(*list, ids, { keyed(1), keyed(2) }, {}, "Keyed");

    struct Case
    {
        const char *name;
        std::vector<KeyedPtr> added;
        std::vector<KeyedPtr> removed;
    };
    // Each case puts the valid record 3 ahead of the bad one or beside a bad removal, so code that
    // changed the list while still checking would leave 3 behind or lose 1.
    const std::vector<Case> failing {
        { "added id already held", { keyed(3), keyed(2) }, {} },
        { "added twice", { keyed(3), keyed(3) }, {} },
        { "added without id", { keyed(3), keyed(std::nullopt) }, {} },
        { "added absent", { keyed(3), nullptr }, {} },
        { "removed without id", { keyed(3) }, { keyed(1), keyed(std::nullopt) } },
    };
    for (const Case &c : failing) {
        EXPECT_ANY_THROW(RegistryIndexing::applyChanges(*list, ids, c.added, c.removed, "Keyed"))
            << c.name;
        EXPECT_EQ(idsOf(list), std::vector<int32_t>({ 1, 2 })) << c.name;
        EXPECT_EQ(ids.size(), 2u) << c.name;
    }

    // An id removed in the same call may come back.
    const auto again = keyed(2);
    RegistryIndexing::applyChanges(*list, ids, { again }, { keyed(2) }, "Keyed");
    EXPECT_EQ(idsOf(list), std::vector<int32_t>({ 1, 2 }));
    EXPECT_EQ(ids.at(2), again);
    // Record 2 was last before and is appended again, so the ids read 1, 2 either way; comparing
    // pointers shows that the new object is the one held.
    EXPECT_EQ(list->back(), again);
}

TEST(RegistryIndexingTest, IndexReportsRepeatedIdsAndKeepsTheLaterRecord)
{
    auto list = makeRecordList<Keyed>();
    const auto later = keyed(5);
    *list = { keyed(5), keyed(6), later };
    // The entry for 99 is stale on purpose: index has to empty the map first, which leaves 5 and
    // 6.
    RecordIdMap<Keyed> ids { { 99, keyed(99) } };
    EXPECT_EQ(RegistryIndexing::index(ids, *list), std::vector<int32_t>({ 5 }));
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids.at(5), later);
}

// The position index follows removals from anywhere in a list that is not in
// id order, with an id listed twice, so that a replacement lands on the first
// record with its id and never on a neighbour.
TEST(RegistryIndexingTest, ReplacingFindsThePlaceThroughThePositionsAfterRemovals)
{
    auto list = makeRecordList<Keyed>();
    *list = { keyed(5), keyed(3), keyed(9), keyed(3), keyed(7) };
    RecordIdMap<Keyed> ids;
    RegistryIndexing::index(ids, *list);
    RecordPositionIndex positions;
    // The positions are built from the list, so this has to follow the list's setup; the calls
    // below then keep them current.
    positions.rebuild(*list);

    // Hands back the new pointer along with the result, so the caller can look for that exact
    // object.
    const auto replaceBy = [&](int32_t id) {
        const auto stored = keyed(id);
        const bool replaced = RegistryIndexing::replace(*list, ids, positions, stored, "Keyed");
        return std::pair { replaced, stored };
    };
    // Searches by pointer, not id, so a replacement that landed on a neighbour gives the wrong
    // place. A record not in the list gives the list's size.
    const auto placeOf = [&](const KeyedPtr &record) {
        return std::find(list->begin(), list->end(), record) - list->begin();
    };

    // Of the two records with id 3, the first goes: 5, 3, 9, 3, 7 becomes 5, 9, 3, 7, whereas
    // removing the second would give 5, 3, 9, 7.
    RegistryIndexing::remove(*list, ids, positions, keyed(3), "Keyed");
    EXPECT_EQ(idsOf(list), std::vector<int32_t>({ 5, 9, 3, 7 }));
    RegistryIndexing::add(*list, ids, positions, keyed(4), "Keyed");
    RegistryIndexing::remove(*list, ids, positions, keyed(5), "Keyed");
    EXPECT_EQ(idsOf(list), std::vector<int32_t>({ 9, 3, 7, 4 }));

    // Record 7 shows the shifts: it starts at place 4, moves to 3 when the first 3 goes and to 2
    // when 5 goes. Record 4, appended in between at place 4, ends at 3.
    const struct
    {
        int32_t id;
        std::ptrdiff_t place;
    } cases[] = { { 9, 0 }, { 3, 1 }, { 7, 2 }, { 4, 3 } };
    for (const auto &c : cases) {
        const auto [replaced, stored] = replaceBy(c.id);
        EXPECT_TRUE(replaced) << c.id;
        EXPECT_EQ(placeOf(stored), c.place) << c.id;
        EXPECT_EQ(ids.at(c.id), stored) << c.id;
    }
    EXPECT_EQ(idsOf(list), std::vector<int32_t>({ 9, 3, 7, 4 }));
    EXPECT_FALSE(replaceBy(5).first); // removed: nothing changes
    EXPECT_EQ(list->size(), 4u);
}

} // namespace
} // namespace quillmere
