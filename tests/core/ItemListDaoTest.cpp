/*
 * Checks how an item list is loaded, saved and deleted together with its note, picture and
 * entries, using a database with an empty schema. Most tests start from one stored list, copy it,
 * edit the copy and pass both to save, which writes the difference between them. The statements
 * executed are recorded, so the tests can check their order as well as the resulting rows. That
 * order matters because the list row refers to the note and picture by id.
 */
#include "core/ItemListBDao.h"
#include "core/RecordDaoConstants.h"
#include "core/TestDatabase.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

class ItemListDaoTest : public ::testing::Test
{
protected:
    ItemListDaoTest()
        : handle(db.emptySchema())
        , connection(handle->openConnection())
    { }
    // The body runs before the members are destroyed, so the connection is still open for this
    // check after each test.
    ~ItemListDaoTest() override { test::expectSound(*connection); }

    // The entry has no id and no list number yet. The caller sets the number to the id of the
    // owning list before storing it.
    static std::shared_ptr<ItemListEntryB> entry(const QString &key, int position)
    {
        auto e = std::make_shared<ItemListEntryB>();
        e->setKeyText(key);
        e->setText(key + QStringLiteral(" – texte"));
        e->setPosition(position);
        return e;
    }

    // The scaled bytes are the full bytes with an "s" in front, so "big" gives "sbig" and a mix-up
    // of the two columns shows in a comparison.
    static std::shared_ptr<ImageRecord> image(const char *bytes)
    {
        auto i = std::make_shared<ImageRecord>();
        i->setName(QStringLiteral("picture"));
        i->setScaledImageData(QByteArray("s") + bytes);
        i->setImageData(QByteArray(bytes));
        return i;
    }

    // A stored list with a note, a picture and two entries, as the editor loads it.
    std::shared_ptr<ItemListB> storedList()
    {
        ItemListB list;
        list.setName(QStringLiteral("Smith's list ★"));
        list.setFlag(true);
        const auto &daos = RecordDaoConstants::get();
        // The note and the picture are inserted before the list, because the list row holds their
        // ids and those exist once the parts have rows.
        auto note = std::make_shared<LookupItem>();
        note->setName(QStringLiteral("note"));
        daos.LOOKUP_ITEM_DAO.insert(*connection, *note);
        list.setLookupItem(note);
        list.setImage(image("big"));
        daos.STATEMENT_CACHE_DAO.insert(*connection, *list.getImage());
        daos.ITEM_LIST_B_DAO.insert(*connection, list);
        for (int n = 1; n <= 2; ++n) {
            auto e = entry(QStringLiteral("key %1").arg(n), n);
            // The list gets its id from the insert above, so the entries can be tied to it no
            // earlier than here.
            e->setNumber(list.getId());
            daos.ITEM_LIST_ENTRY_B_DAO.insert(*connection, *e);
        }
        auto stored = daos.ITEM_LIST_B_DAO.findById(*connection, list.getId());
        // What the editor keeps: the picture file itself is not loaded.
        stored->getImage()->setImageData(std::nullopt);
        return stored;
    }

    // Declaration order matters: the handle is made from the database and the connection from the
    // handle, and destruction runs the other way round.
    test::TestDatabase db;
    std::unique_ptr<DataAccessHandle> handle;
    std::shared_ptr<ResultRowReader> connection;
    const ItemListBDao &dao = RecordDaoConstants::get().ITEM_LIST_B_DAO;
};

TEST_F(ItemListDaoTest, findByIdLoadsTheWholeAggregate)
{
    const auto stored = storedList();
    ASSERT_NE(stored->getLookupItem(), nullptr);
    EXPECT_EQ(stored->getLookupItem()->getName(), QStringLiteral("note"));
    ASSERT_NE(stored->getImage(), nullptr);
    EXPECT_EQ(stored->getImage()->getScaledImageData(), QByteArray("sbig"));
    ASSERT_NE(stored->getEntries(), nullptr);
    ASSERT_EQ(stored->getEntries()->size(), 2u);
    EXPECT_EQ((*stored->getEntries())[1]->getKeyText(), QStringLiteral("key 2"));
    EXPECT_EQ((*stored->getEntries())[1]->getNumber(), stored->getId());

    // This variant loads the entries too, but the note comes back as a stub that carries its id
    // and no name.
    const auto stubs = dao.findByIdWithEntries(*connection, stored->getId());
    EXPECT_EQ(stubs->getLookupItem()->getName(), std::nullopt);
    EXPECT_EQ(stubs->getLookupItem()->getId(), stored->getLookupItem()->getId());
    EXPECT_EQ(stubs->getEntries()->size(), 2u);

    // A list without parts reads back with null pointers. In particular, its entries are a null
    // pointer and not an empty vector, so callers must test before dereferencing.
    ItemListB bare;
    bare.setName(QStringLiteral("bare"));
    bare.setFlag(false);
    dao.insert(*connection, bare);
    const auto loaded = dao.findById(*connection, bare.getId());
    EXPECT_TRUE(loaded->deepEquals(&bare));
    EXPECT_EQ(loaded->getEntries(), nullptr);
    EXPECT_EQ(loaded->getLookupItem(), nullptr);

    // Without an id findList returns both lists, the stored one and the bare one; with an id it
    // returns the one that matches.
    EXPECT_EQ(dao.findList(*connection, std::nullopt)->size(), 2u);
    EXPECT_EQ(dao.findList(*connection, bare.getId())->size(), 1u);
    EXPECT_THROW(dao.findById(*connection, 999), std::out_of_range);
}

TEST_F(ItemListDaoTest, referenceColumnsOfZeroOrNullReadAsAbsent)
{
    // Five rows in a fresh table make id 5 an existing note for the last case. No picture is
    // inserted, so image id 5 has no row behind it.
    for (int n = 0; n < 5; ++n) {
        LookupItem item;
        RecordDaoConstants::get().LOOKUP_ITEM_DAO.insert(*connection, item);
    }
    // SQLite now checks foreign keys at commit instead of at each statement, which lets the rows
    // below refer to ids 0, -3 and image 5. Without this the inserts could be refused where
    // foreign keys are enforced.
    connection->executeText(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
    const std::pair<QVariant, std::optional<int32_t>> cases[] = {
        { QVariant(), std::nullopt },
        { 0, std::nullopt },
        { -3, std::nullopt },
        { 5, 5 },
    };
    for (const auto &[column, expected] : cases) {
        connection->executeUpdate(
            QStringLiteral("INSERT INTO item_list_b (name, lookup_item_id, image_id, flag) "
                           "VALUES ('x', ?, ?, NULL)"),
            { column, column });
        // The row just inserted is expected last, so this relies on findList returning rows in
        // insertion order.
        const auto record = dao.findList(*connection, std::nullopt)->back();
        EXPECT_EQ(record->getFlag(), false);
        if (!expected) {
            EXPECT_EQ(record->getLookupItem(), nullptr) << column.toString().toStdString();
            EXPECT_EQ(record->getImage(), nullptr);
            continue;
        }
        ASSERT_NE(record->getLookupItem(), nullptr);
        // The note equals a bare stub for id 5, and the picture gets id 5 although it has no row,
        // so findList builds both from the column value alone.
        EXPECT_TRUE(record->getLookupItem()->deepEquals(LookupItem::fromStoredId(5).get()));
        EXPECT_EQ(record->getImage()->getId(), 5);
    }
    // The dangling references must be discarded before a commit would check them.
    connection->rollback();
}

TEST_F(ItemListDaoTest, saveWritesOnlyTheDifferenceInOrder)
{
    const auto stored = storedList();
    // Recording starts after the setup, so its inserts do not count towards the statements
    // expected from save.
    db.record(*connection);

    // Unchanged copy: nothing at all.
    auto edited = stored->copy();
    dao.save(*connection, *stored, *edited);
    EXPECT_EQ(db.executed, QStringList());

    // Entries {1, 2} -> {2 changed, new}: delete 1, update 2, insert the new one.
    auto &entries = *edited->getEntries();
    // The copy must be deep. Erasing entry 1 and changing entry 2 here must leave the stored list
    // as it was, or save would see no difference. After the erase, entry 2 sits at index 0.
    const auto firstId = entries[0]->getId();
    entries.erase(entries.begin());
    entries[0]->setText(QStringLiteral("changed"));
    auto added = entry(QStringLiteral("added"), 3);
    added->setNumber(stored->getId());
    entries.push_back(added);
    dao.save(*connection, *stored, *edited);
    // Three changes give four statements; the one after the INSERT is not compared by text.
    ASSERT_EQ(db.executed.size(), 4);
    EXPECT_TRUE(db.executed[0].startsWith(QLatin1String("DELETE FROM item_list_entry_b")));
    EXPECT_TRUE(db.executed[1].startsWith(QLatin1String("UPDATE item_list_entry_b")));
    EXPECT_TRUE(db.executed[2].startsWith(QLatin1String("INSERT INTO item_list_entry_b")));
    // Save fills in the id on the very object that was added, so the caller can go on using it
    // without reloading.
    ASSERT_TRUE(added->getId().has_value());
    const auto reloaded = dao.findById(*connection, stored->getId());
    ASSERT_EQ(reloaded->getEntries()->size(), 2u);
    EXPECT_NE((*reloaded->getEntries())[0]->getId(), firstId);
    EXPECT_EQ((*reloaded->getEntries())[0]->getText(), QStringLiteral("changed"));
    EXPECT_TRUE((*reloaded->getEntries())[1]->deepEquals(added.get()));
}

TEST_F(ItemListDaoTest, savePutsPartsBeforeAndDeletesThemAfterTheRow)
{
    const auto stored = storedList();
    db.record(*connection);
    const auto oldImage = stored->getImage();

    // The note goes, the picture is replaced by a new file.
    auto edited = stored->copy();
    // The list row points at the note until its UPDATE clears the column, so the note's DELETE has
    // to come after it. The picture keeps its row and is changed in place by three updates, one
    // for each column, and the name is written although it did not change.
    edited->setLookupItem(nullptr);
    edited->getImage()->setImageData(QByteArray("new file"));
    edited->getImage()->setScaledImageData(QByteArray("new scaled"));
    dao.save(*connection, *stored, *edited);
    const QStringList expected = { QStringLiteral("UPDATE image_record SET name"),
        QStringLiteral("UPDATE image_record SET image_data"),
        QStringLiteral("UPDATE image_record SET scaled_image_data"),
        QStringLiteral("UPDATE item_list_b"), QStringLiteral("DELETE FROM lookup_item") };
    ASSERT_EQ(db.executed.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(db.executed[i].startsWith(expected[i])) << db.executed[i].toStdString();

    // A note appears, the picture goes: the note's row is made first, the
    // picture's row removed last.
    auto current = dao.findById(*connection, stored->getId());
    // Cleared before copying, as in storedList, so that both sides agree and the picture file does
    // not count as an edit.
    current->getImage()->setImageData(std::nullopt);
    auto next = current->copy();
    auto note = std::make_shared<LookupItem>();
    note->setName(QStringLiteral("new note"));
    next->setLookupItem(note);
    next->setImage(nullptr);
    // The first save and the reload have been recorded too; clearing makes the indexes below start
    // at the second save.
    db.executed.clear();
    dao.save(*connection, *current, *next);
    ASSERT_EQ(db.executed.size(), 4);
    EXPECT_TRUE(db.executed[0].startsWith(QLatin1String("INSERT INTO lookup_item")));
    // The new note's INSERT takes up two recorded statements, which puts the list's UPDATE at
    // index 2.
    EXPECT_TRUE(db.executed[2].startsWith(QLatin1String("UPDATE item_list_b")));
    EXPECT_TRUE(db.executed[3].startsWith(QLatin1String("DELETE FROM image_record")));
    const auto after = dao.findById(*connection, stored->getId());
    EXPECT_EQ(after->getLookupItem()->getName(), QStringLiteral("new note"));
    EXPECT_EQ(after->getImage(), nullptr);
}

TEST_F(ItemListDaoTest, deleteWithChildrenRemovesTheAggregate)
{
    const auto stored = storedList();
    dao.deleteWithChildren(*connection, stored->getId());
    // Counting rows in each table shows that the parts went with the list and were not left as
    // orphans.
    for (const char *table :
        { "item_list_b", "item_list_entry_b", "lookup_item", "image_record" }) {
        auto rows = connection->executeQuery(
            QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
        // The cursor starts before the first row, and columns are numbered from 1.
        rows.next();
        EXPECT_EQ(rows.getInt(1), 0) << table;
    }
    // A second delete of the same id throws instead of passing silently.
    EXPECT_THROW(dao.deleteWithChildren(*connection, stored->getId()), std::out_of_range);

    // A list without a name and an entry without a key are refused with an exception.
    ItemListB noName;
    EXPECT_THROW(dao.insert(*connection, noName), platform::NullValueError);
    ItemListEntryB noKey;
    EXPECT_THROW(RecordDaoConstants::get().ITEM_LIST_ENTRY_B_DAO.insert(*connection, noKey),
        platform::NullValueError);
}

} // namespace
} // namespace quillmere
