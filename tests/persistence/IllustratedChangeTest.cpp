/*
 * Saves, reloads, lists and removes illustrated lists, each with an optional note, an optional
 * picture and entries that link to registered profiles. The fixture puts two profiles into both
 * the database and the registry, because an entry's row refers to a profile and a load resolves
 * that reference through the registry. The tests save an edited state against a before state and
 * compare the logged statements and the reloaded result. A note or picture must exist before the
 * list row refers to it, and may go only after the row has let go of it.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordRegistry.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/LookupItem.h"
#include "model/TextProfileRecord.h"
#include "persistence/IllustratedChangeDao.h"
#include "platform/base/EventAdmin.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using test::noteNamed;
using test::pictureNamed;

class IllustratedChangeTest : public ::testing::Test
{
protected:
    // Rows and registered objects have to share their ids, otherwise a loaded entry could not find
    // its profile.
    void SetUp() override
    {
        profileA = db.insertRow("text_profile_record");
        profileB = db.insertRow("text_profile_record");
        auto profiles = makeRecordList<TextProfileRecord>();
        for (int32_t id : { profileA, profileB }) {
            profiles->push_back(std::make_shared<TextProfileRecord>());
            profiles->back()->setId(id);
            profiles->back()->setFirstNumber(1);
        }
        registry.loadTextProfileRecordList(profiles);
    }

    std::shared_ptr<ItemListEntryA> entry(int32_t profile, int32_t position)
    {
        // The number is left unset, because it holds the id of the owning list and that exists
        // only once the list is saved.
        auto record = std::make_shared<ItemListEntryA>();
        // The registry's own profile, as a load resolves it.
        record->setLinkedRecord(registry.getTextProfileRecordMap().at(profile));
        record->setPosition(position);
        return record;
    }

    // A list as its wizard makes it: no id, a note, a picture and two entries.
    std::shared_ptr<ItemListA> created()
    {
        // Note, picture and entries are new objects on each call, so two created lists never share
        // rows.
        auto list = std::make_shared<ItemListA>();
        list->setName(QStringLiteral("first"));
        list->setLookupItem(noteNamed(QStringLiteral("note")));
        list->setImage(pictureNamed(QStringLiteral("picture")));
        auto entries = makeRecordList<ItemListEntryA>();
        entries->push_back(entry(profileA, 1));
        entries->push_back(entry(profileB, 2));
        list->setEntries(entries);
        return list;
    }

    // Clears the log after loading, including statements from an earlier save that nobody has
    // taken yet.
    std::shared_ptr<ItemListA> reloaded(int32_t id)
    {
        auto record = dao.load(*db.connection, id, registry);
        db.takeStatements();
        return record;
    }

    std::string summary() { return test::verbsAndTables(db.takeStatements()); }

    test::ChangeTestDatabase db;
    // The registry is initialised with a reference to this member, so it must be declared first.
    platform::EventAdmin events;
    RecordRegistry registry { events };
    const IllustratedChangeDao dao {};
    int32_t profileA = 0;
    int32_t profileB = 0;
};

TEST_F(IllustratedChangeTest, insertsAWizardsListWithItsPartsAndEveryEntry)
{
    auto list = created();
    // The before state here is an empty list without an id, not null as in the other tests; both
    // lead to an insert.
    dao.save(*db.connection, std::make_shared<ItemListA>(), list);
    // The list row needs the ids of its note and picture, and the entries need the id of the list,
    // which fixes this order.
    EXPECT_EQ(summary(),
        "INSERT lookup_item, INSERT image_record, INSERT item_list_a, INSERT item_list_entry_a, "
        "INSERT item_list_entry_a");
    ASSERT_TRUE(list->getId());
    for (const auto &item : *list->getEntries()) {
        EXPECT_TRUE(item->getId());
        EXPECT_EQ(item->getNumber(), list->getId());
    }

    auto stored = reloaded(*list->getId());
    EXPECT_EQ(stored->getName(), list->getName());
    EXPECT_EQ(stored->getLookupItem()->getName(), QStringLiteral("note"));
    EXPECT_EQ(stored->getImage()->getScaledImageData(), list->getImage()->getScaledImageData());
    ASSERT_EQ(stored->getEntries()->size(), 2u);
    // Entries can be compared deeply because both sides link to the profile objects held by the
    // registry.
    EXPECT_TRUE(stored->getEntries()->at(0)->deepEquals(list->getEntries()->at(0).get()));
    EXPECT_TRUE(stored->getEntries()->at(1)->deepEquals(list->getEntries()->at(1).get()));
}

TEST_F(IllustratedChangeTest, synchronisesTheEntriesOfAStoredList)
{
    auto first = created();
    // The stored positions are now 1, 2 and 3.
    first->getEntries()->push_back(entry(profileA, 3));
    dao.save(*db.connection, nullptr, first);
    auto stored = reloaded(*first->getId());
    db.takeStatements();

    // One entry vanishes, one moves, one is new; the list itself is unchanged.
    auto edited = stored->copy();
    // Erasing the first entry moves the one at position 2 to index 0, where it gets position 7.
    // With the new entry the positions read 7, 3, 9.
    edited->getEntries()->erase(edited->getEntries()->begin());
    edited->getEntries()->at(0)->setPosition(7);
    edited->getEntries()->push_back(entry(profileB, 9));
    dao.save(*db.connection, stored, edited);
    // The entry at position 3 is unchanged and causes no statement.
    EXPECT_EQ(
        summary(), "DELETE item_list_entry_a, UPDATE item_list_entry_a, INSERT item_list_entry_a");
    // The new entry is given the id of the list that was already stored.
    EXPECT_EQ(edited->getEntries()->back()->getNumber(), first->getId());

    auto again = reloaded(*first->getId());
    ASSERT_EQ(again->getEntries()->size(), 3u);
    // Comparing index by index also checks the order: entries come back as 7, 3, 9, so they are
    // not sorted by position.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(again->getEntries()->at(i)->deepEquals(edited->getEntries()->at(i).get()));

    // An absent edited collection deletes every stored entry.
    auto cleared = again->copy();
    // The list row stays; its entries alone are deleted.
    cleared->setEntries(nullptr);
    dao.save(*db.connection, again, cleared);
    EXPECT_EQ(db.count("item_list_entry_a"), 0);
}

TEST_F(IllustratedChangeTest, rewritesTheRowAroundGainedAndLostParts)
{
    // Starts without note, picture and entries, so each later statement can be traced to one
    // change.
    auto list = std::make_shared<ItemListA>();
    list->setName(QStringLiteral("plain"));
    dao.save(*db.connection, nullptr, list);
    auto stored = reloaded(*list->getId());

    // A gained note alone rewrites the row, after the note exists.
    auto noted = stored->copy();
    // The note has no id yet. It is inserted first so that the list row can be updated with a
    // valid reference.
    noted->setLookupItem(noteNamed(QStringLiteral("gained")));
    dao.save(*db.connection, stored, noted);
    EXPECT_EQ(summary(), "INSERT lookup_item, UPDATE item_list_a");
    EXPECT_EQ(reloaded(*list->getId())->getLookupItem()->getName(), QStringLiteral("gained"));

    // A renamed note touches the note only; a lost one goes after the row.
    auto renamed = noted->copy();
    renamed->getLookupItem()->setName(QStringLiteral("renamed"));
    dao.save(*db.connection, noted, renamed);
    EXPECT_EQ(summary(), "UPDATE lookup_item");
    auto lost = renamed->copy();
    lost->setLookupItem(nullptr);
    dao.save(*db.connection, renamed, lost);
    // Deleting the note while the row still refers to it would break the reference, so the row is
    // updated first.
    EXPECT_EQ(summary(), "UPDATE item_list_a, DELETE lookup_item");
    EXPECT_EQ(db.count("lookup_item"), 0);
}

TEST_F(IllustratedChangeTest, deletesEntriesRowAndParts)
{
    auto list = created();
    dao.save(*db.connection, nullptr, list);
    // The second list is there to prove that removing the first leaves foreign rows alone.
    auto other = created();
    dao.save(*db.connection, nullptr, other);
    db.takeStatements();

    dao.remove(*db.connection, *reloaded(*list->getId()));
    // Reverse of the insert for the rows that depend on each other: entries before their list, and
    // the list before its note and picture.
    EXPECT_EQ(summary(),
        "DELETE item_list_entry_a, DELETE item_list_entry_a, DELETE item_list_a, DELETE "
        "lookup_item, DELETE image_record");
    // What remains is exactly one created list: its row, two entries, one note and one picture.
    EXPECT_EQ(db.count("item_list_a"), 1);
    EXPECT_EQ(db.count("item_list_entry_a"), 2);
    EXPECT_EQ(db.count("lookup_item"), 1);
    EXPECT_EQ(db.count("image_record"), 1);
    // A missing id is reported by an exception, not by a null record.
    EXPECT_THROW(dao.load(*db.connection, *list->getId(), registry), std::out_of_range);
}

TEST_F(IllustratedChangeTest, listsEveryListAsLoadGivesItInAFixedNumberOfReads)
{
    std::vector<std::shared_ptr<ItemListA>> lists;
    // Covers three shapes: lists 0 and 3 are complete, list 1 has no entries, and list 2 has
    // neither picture nor note.
    for (int i = 0; i < 4; ++i) {
        auto list = created();
        if (i == 1)
            list->setEntries(nullptr);
        if (i == 2) {
            list->setImage(nullptr);
            list->setLookupItem(nullptr);
        }
        dao.save(*db.connection, nullptr, list);
        lists.push_back(list);
    }
    // The first list's entries no longer lie together in their table.
    auto grown = lists.front()->copy();
    // The new entry's row comes after those of the later lists, so entries have to be assigned by
    // their list's number and not by where they lie.
    grown->getEntries()->push_back(entry(profileA, 5));
    dao.save(*db.connection, lists.front(), grown);
    db.takeStatements();

    const auto all = dao.listAll(*db.connection, registry);
    // Four reads serve four lists, one per table. Reading the parts list by list would repeat the
    // last three. Profiles need no read, as they come from the registry.
    EXPECT_EQ(summary(),
        "SELECT item_list_a, SELECT lookup_item, SELECT image_record, SELECT item_list_entry_a");
    ASSERT_EQ(all->size(), 4u);
    for (const auto &record : *all) {
        auto one = reloaded(*record->getId());
        EXPECT_TRUE(record->deepEquals(one.get())) << record->toString().toStdString();
        // Checks the picture's timestamp in its own right; a list without a picture counts as
        // having none, so list 2 compares equal without touching a null image.
        EXPECT_EQ(record->getImage() ? record->getImage()->getTimestamp() : std::nullopt,
            one->getImage() ? one->getImage()->getTimestamp() : std::nullopt);
    }
    // Two original entries and the one added later; list 1, saved without entries, comes back with
    // an absent collection.
    EXPECT_EQ(all->at(0)->getEntries()->size(), 3u);
    EXPECT_FALSE(all->at(1)->getEntries());
}

} // namespace
} // namespace quillmere
