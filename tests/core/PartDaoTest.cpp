/*
 * Tests the DAOs of two record parts, a named item and an image with a scaled and a full picture,
 * on one recorded connection. The logs of prepared and executed statements let the tests count
 * prepares and show that refused calls run nothing. Images refer to items by id, so an item is
 * stored before the image that uses it.
 */
#include "core/LookupItemDao.h"
#include "core/StatementCacheDao.h"
#include "core/TestDatabase.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace quillmere {
namespace {

using platform::NullValueError;

class PartDaoTest : public ::testing::Test
{
protected:
    PartDaoTest()
        : handle(db.emptySchema())
        , connection(handle->openConnection())
    {
        // Recording starts before a test runs its first statement, so the counts include each
        // first prepare.
        db.record(*connection, true);
    }
    ~PartDaoTest() override { test::expectSound(*connection); }

    // The size also seeds the generator, so equal sizes give equal bytes and a failure can be
    // repeated. The bytes cover the whole range from 0 to 255, including zeros that would cut off
    // data handled as text.
    static QByteArray picture(int size)
    {
        // The bytes may start uninitialized because the loop overwrites every one of them.
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator generator(size);
        for (char &byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }

    std::shared_ptr<LookupItem> storedItem(const QString &name)
    {
        auto item = std::make_shared<LookupItem>();
        item->setName(name);
        LookupItemDao().insert(*connection, *item);
        return item;
    }

    test::TestDatabase db;
    std::unique_ptr<DataAccessHandle> handle;
    std::shared_ptr<ResultRowReader> connection;
};

TEST_F(PartDaoTest, lookupItemRoundTripsThroughStatementsPreparedOnce)
{
    const LookupItemDao dao;
    auto first = storedItem(QStringLiteral("it's a note — ノート"));
    auto second = storedItem(QStringLiteral("second"));
    EXPECT_EQ(*second->getId(), *first->getId() + 1);

    LookupItem loaded;
    loaded.setId(first->getId());
    dao.loadName(*connection, loaded);
    dao.loadName(*connection, loaded);
    EXPECT_TRUE(loaded.deepEquals(first.get()));

    second->setName(std::nullopt);
    EXPECT_EQ(dao.update(*connection, *second), 1);
    LookupItem reloaded;
    reloaded.setId(second->getId());
    // The row exists but its name is NULL, so the load must clear this old value. A missing row,
    // tested further down, leaves the name alone instead.
    reloaded.setName(QStringLiteral("stale"));
    dao.loadName(*connection, reloaded);
    EXPECT_EQ(reloaded.getName(), std::nullopt);
    // One prepare per statement, whatever the number of calls.
    EXPECT_EQ(db.prepared.size(), 3);

    // No row: the name is kept; no id: refused before anything runs.
    LookupItem missing;
    missing.setId(999);
    missing.setName(QStringLiteral("kept"));
    dao.loadName(*connection, missing);
    EXPECT_EQ(missing.getName(), QStringLiteral("kept"));
    EXPECT_EQ(dao.update(*connection, missing), 0);
    EXPECT_EQ(dao.remove(*connection, missing), 0);
    LookupItem noId;
    EXPECT_THROW(dao.loadName(*connection, noId), NullValueError);
    EXPECT_THROW(dao.update(*connection, noId), NullValueError);
    // Removing without an id is not an error, unlike loading or updating: it reports 0 rows.
    EXPECT_EQ(dao.remove(*connection, noId), 0);
    EXPECT_EQ(dao.remove(*connection, *first), 1);
}

TEST_F(PartDaoTest, imageRoundTripsLargePicturesAndLoadsTheFullOneOnDemand)
{
    const StatementCacheDao dao;
    ImageRecord image;
    image.setName(QStringLiteral("Ölberg's view"));
    // The two pictures differ in size and so in content, which would expose a mix-up of their
    // columns.
    image.setScaledImageData(picture(200 * 1024));
    image.setImageData(picture(4 * 1024 * 1024));
    image.setTimestamp(QDateTime::fromMSecsSinceEpoch(1712345678901));
    image.setLookupItem(storedItem(QStringLiteral("caption")));
    dao.insert(*connection, image);
    ASSERT_TRUE(image.getId().has_value());

    ImageRecord loaded;
    loaded.setId(image.getId());
    dao.loadById(*connection, loaded);
    // loadById leaves the full picture out, so it stays absent until loadImageData is called.
    EXPECT_EQ(loaded.getImageData(), std::nullopt);
    EXPECT_EQ(loaded.getScaledImageData(), image.getScaledImageData());
    EXPECT_EQ(loaded.getName(), image.getName());
    EXPECT_EQ(loaded.getTimestamp(), image.getTimestamp());
    ASSERT_NE(loaded.getLookupItem(), nullptr);
    EXPECT_EQ(loaded.getLookupItem()->getId(), image.getLookupItem()->getId());
    // The item comes back with its id alone; its name is not loaded along with the image.
    EXPECT_EQ(loaded.getLookupItem()->getName(), std::nullopt);
    dao.loadImageData(*connection, loaded);
    EXPECT_EQ(loaded.getImageData(), image.getImageData());

    // The update leaves the pictures alone; the byte writers replace them.
    ImageRecord changed = *image.copy();
    changed.setName(std::nullopt);
    changed.setTimestamp(std::nullopt);
    changed.setLookupItem(nullptr);
    changed.setImageData(QByteArray("new"));
    changed.setScaledImageData(QByteArray("small"));
    EXPECT_EQ(dao.update(*connection, changed), 1);
    ImageRecord afterUpdate;
    afterUpdate.setId(image.getId());
    dao.loadById(*connection, afterUpdate);
    dao.loadImageData(*connection, afterUpdate);
    EXPECT_EQ(afterUpdate.getName(), std::nullopt);
    EXPECT_EQ(afterUpdate.getTimestamp(), std::nullopt);
    EXPECT_EQ(afterUpdate.getLookupItem(), nullptr);
    // The changed record held other bytes when it was updated, yet the stored picture is still the
    // original one.
    EXPECT_EQ(afterUpdate.getImageData(), image.getImageData());
    dao.updateImageData(*connection, changed);
    dao.updateScaledImageData(*connection, changed);
    dao.loadById(*connection, afterUpdate);
    dao.loadImageData(*connection, afterUpdate);
    EXPECT_EQ(afterUpdate.getImageData(), QByteArray("new"));
    EXPECT_EQ(afterUpdate.getScaledImageData(), QByteArray("small"));

    dao.remove(*connection, image);
    ImageRecord gone;
    gone.setId(image.getId());
    gone.setName(QStringLiteral("untouched"));
    dao.loadById(*connection, gone);
    EXPECT_EQ(gone.getName(), QStringLiteral("untouched"));
}

TEST_F(PartDaoTest, imageAbsentValuesAndReuseOfPreparedStatements)
{
    const StatementCacheDao dao;
    // Counts on each call, so it sees the statements prepared up to that moment.
    const auto inserts = [&] { return db.prepared.filter(QStringLiteral("INSERT")).size(); };
    ImageRecord bare;
    bare.setScaledImageData(QByteArray(""));
    bare.setImageData(QByteArray("x"));
    dao.insert(*connection, bare);
    // The copy already has an id, but the insert ignores it and assigns the next one.
    ImageRecord again = *bare.copy();
    dao.insert(*connection, again);
    EXPECT_EQ(inserts(), 1);
    EXPECT_EQ(*again.getId(), *bare.getId() + 1);

    // NULL name and timestamp read back absent; a lookup id of 0 gives no item,
    // and the record's own item is left in place.
    connection->executeUpdate(
        QStringLiteral("UPDATE image_record SET lookup_item_id = NULL WHERE id = ?"),
        { *bare.getId() });
    ImageRecord loaded;
    loaded.setId(bare.getId());
    loaded.setName(QStringLiteral("old"));
    auto own = std::make_shared<LookupItem>();
    loaded.setLookupItem(own);
    dao.loadById(*connection, loaded);
    EXPECT_EQ(loaded.getName(), std::nullopt);
    EXPECT_EQ(loaded.getTimestamp(), std::nullopt);
    EXPECT_EQ(loaded.getLookupItem(), own);
    EXPECT_EQ(loaded.getScaledImageData(), QByteArray(""));

    // Taken before the refused calls and compared after them: an unchanged count shows that the
    // required values are checked before any statement is executed.
    const auto executed = db.executed.size();
    ImageRecord noPicture;
    noPicture.setScaledImageData(QByteArray("s"));
    EXPECT_THROW(dao.insert(*connection, noPicture), NullValueError);
    ImageRecord noNoteId = *bare.copy();
    // The item was never stored and has no id to refer to, so the insert is refused. An image with
    // no item at all, such as the first one here, is accepted.
    noNoteId.setLookupItem(std::make_shared<LookupItem>());
    EXPECT_THROW(dao.insert(*connection, noNoteId), NullValueError);
    ImageRecord noId;
    EXPECT_THROW(dao.update(*connection, noId), NullValueError);
    EXPECT_THROW(dao.updateImageData(*connection, noId), NullValueError);
    EXPECT_EQ(db.executed.size(), executed);

    ImageRecord unknown;
    unknown.setId(999);
    EXPECT_EQ(dao.update(*connection, unknown), 0);
    EXPECT_NO_THROW(dao.remove(*connection, noId));
}

} // namespace
} // namespace quillmere
