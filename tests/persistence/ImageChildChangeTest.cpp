/*
 * Follows pictures and their notes through saves of the records that own them, in two forms: an
 * image item whose picture has a note, and a captioned record with a caption and a picture. The
 * fixture stores an item and keeps it without its full bytes, as an editor would, and each edit is
 * then saved against that state. A separate read fetches the full bytes, since list and fill leave
 * them out. A row that is referred to is inserted before the row that refers to it and deleted
 * after it.
 */
#include "persistence/ChangeTestDatabase.h"
#include "persistence/ParentRecordFixtures.h"

#include "core/RecordDaoConstants.h"
#include "model/CaptionedImageRecord.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/PositionedImageItemB.h"
#include "persistence/NotedImageChangeDao.h"
#include "persistence/NotedItemChangeDao.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The scaled data is simply the first four bytes, so it differs from the full data yet is easy to
// predict: "bytes" gives "byte". The note may be null.
std::shared_ptr<ImageRecord> picture(const QByteArray &bytes, std::shared_ptr<LookupItem> item)
{
    auto image = std::make_shared<ImageRecord>();
    image->setName(QStringLiteral("picture.png"));
    image->setImageData(bytes);
    image->setScaledImageData(bytes.left(4));
    image->setLookupItem(std::move(item));
    return image;
}

// What the editors keep after a save: the pictures without their full bytes,
// which a load does not read either.
template<typename Item>
std::shared_ptr<Item> asLoaded(const std::shared_ptr<Item> &item)
{
    // Works on a copy, so the caller's item keeps its bytes. An item without a picture is passed
    // through unchanged.
    auto copy = item->copy();
    if (copy->getImage())
        copy->getImage()->setImageData(std::nullopt);
    return copy;
}

// The items under test belong to one bare entry row, whose id is the key for listing them.
class ImageChildChangeTest : public ::testing::Test
{
protected:
    void SetUp() override { entry = db.insertRow("entry_record"); }

    std::shared_ptr<PositionedImageItemB> storedItem()
    {
        auto item = std::make_shared<PositionedImageItemB>();
        item->setParentId(entry);
        item->setPosition(1);
        item->setImage(picture(QByteArray(5000, 'a'), test::noteNamed(QStringLiteral("caption"))));
        items.save(*db.connection, nullptr, item);
        // The picture refers to its note and the item to its picture, so the innermost row is
        // written first.
        EXPECT_EQ(db.takeSummary(),
            QStringList(
                { QStringLiteral("INSERT lookup_item"), QStringLiteral("INSERT image_record"),
                    QStringLiteral("INSERT positioned_image_item_b") }));
        // The result has the ids given by the save but no full bytes, which makes it a fitting
        // before state for an edit.
        return asLoaded(item);
    }

    std::shared_ptr<PositionedImageItemB> reloaded()
    {
        auto list = items.list(*db.connection, entry);
        // EXPECT and not ASSERT, because the fatal gtest macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_EQ(list->size(), 1u);
        items.fill(*db.connection, *list->front());
        db.takeStatements();
        return list->front();
    }

    // Reads the full bytes through an empty record that carries just the picture's id, so bytes
    // held in memory cannot hide a failed write. Bytes that are absent come back as an empty
    // array.
    QByteArray storedBytes(const ImageRecord &image)
    {
        ImageRecord probe;
        probe.setId(image.getId());
        RecordDaoConstants::get().STATEMENT_CACHE_DAO.loadImageData(*db.connection, probe);
        db.takeStatements();
        return probe.getImageData().value_or(QByteArray());
    }

    test::ChangeTestDatabase db;
    int32_t entry = 0;
    const NotedItemChangeDao items {};
};

TEST_F(ImageChildChangeTest, aChangedPictureOfAnExistingItemWritesItsBytes)
{
    auto stored = storedItem();
    EXPECT_TRUE(reloaded()->deepEquals(stored.get()));

    auto edited = stored->copy();
    // The stored state holds no full bytes, so setting them counts as a change. The size of
    // 3,000,000 bytes also exercises a picture far larger than the 5,000 bytes of the first save.
    edited->getImage()->setImageData(QByteArray(3'000'000, 'b'));
    edited->getImage()->setScaledImageData(QByteArray("small"));
    items.save(*db.connection, stored, edited);
    // All three statements go to the picture's row; the item's own row and the note are not
    // written.
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("UPDATE image_record"), QStringLiteral("UPDATE image_record"),
            QStringLiteral("UPDATE image_record") }));
    // Compares the complete content, so a write that was cut short or put together in the wrong
    // order would show.
    EXPECT_EQ(storedBytes(*edited->getImage()), QByteArray(3'000'000, 'b'));
    EXPECT_EQ(reloaded()->getImage()->getScaledImageData(), QByteArray("small"));

    // The same bytes again, as the editor holds them after a save, write nothing.
    auto same = edited->copy();
    items.save(*db.connection, edited, same);
    EXPECT_TRUE(db.takeStatements().isEmpty());
}

TEST_F(ImageChildChangeTest, thePicturesNoteIsWrittenAroundThePicture)
{
    auto stored = storedItem();

    // A lost note goes after the picture row no longer refers to it; the item's
    // own row is untouched.
    auto noteless = stored->copy();
    noteless->getImage()->setLookupItem(nullptr);
    items.save(*db.connection, stored, noteless);
    EXPECT_EQ(db.takeSummary(),
        QStringList(
            { QStringLiteral("UPDATE image_record"), QStringLiteral("DELETE lookup_item") }));

    // A gained one goes first.
    auto noted = noteless->copy();
    noted->getImage()->setLookupItem(test::noteNamed(QStringLiteral("again")));
    items.save(*db.connection, noteless, noted);
    EXPECT_EQ(db.takeSummary(),
        QStringList(
            { QStringLiteral("INSERT lookup_item"), QStringLiteral("UPDATE image_record") }));
    EXPECT_TRUE(reloaded()->deepEquals(noted.get()));

    // Deletion runs opposite to the insert: the item, then its picture, then the picture's note.
    items.save(*db.connection, noted, nullptr);
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("DELETE positioned_image_item_b"),
            QStringLiteral("DELETE image_record"), QStringLiteral("DELETE lookup_item") }));
}

TEST_F(ImageChildChangeTest, aCaptionAndPictureRemovedFromTheRecordAreDeletedAfterTheRow)
{
    // Captioned records belong to a profile row and not to the entry from the fixture.
    const int32_t profile = db.insertRow("detail_profile_record");
    const NotedImageChangeDao captioned {};
    auto stored = std::make_shared<CaptionedImageRecord>();
    stored->setParentId(profile);
    stored->setPosition(1);
    stored->setCaption(test::noteNamed(QStringLiteral("caption")));
    // This picture has no note, so the one lookup item in play is the caption.
    stored->setImage(picture(QByteArray("bytes"), nullptr));
    captioned.save(*db.connection, nullptr, stored);
    // Drops the picture bytes from the before state, as for a stored item.
    stored = asLoaded(stored);
    db.takeStatements();

    auto bare = stored->copy();
    bare->setCaption(nullptr);
    bare->setImage(nullptr);
    captioned.save(*db.connection, stored, bare);
    // The row is updated first to release both references, and then the caption and the picture
    // can be deleted.
    EXPECT_EQ(db.takeSummary(),
        QStringList({ QStringLiteral("UPDATE captioned_image_record"),
            QStringLiteral("DELETE lookup_item"), QStringLiteral("DELETE image_record") }));
    EXPECT_EQ(db.count("lookup_item"), 0);
    EXPECT_EQ(db.count("image_record"), 0);
    auto listed = captioned.list(*db.connection, profile);
    // Losing both parts does not delete the record itself.
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_TRUE(listed->front()->deepEquals(bare.get()));
}

} // namespace
} // namespace quillmere
