/*
 * Checks that SharedTextTable makes an image on first request, hands the same one out afterwards
 * and lets go of it in disposeImages. The held images live in static state shared by the tests, so
 * each test disposes of them at its end.
 */
#include "pages/SharedTextTable.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(SharedTextTableTest, imagesAreMadeOnceSharedAndReleasedByDispose)
{
    const QString key = QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER);
    // Images may be left from earlier code in the same process, so disposing first makes the count
    // of 0 independent of test order.
    SharedTextTable::disposeImages();
    ASSERT_EQ(SharedTextTable::getRegistry().heldImageCount(), 0);

    const QPixmap first = SharedTextTable::getImage(key);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(399, 266));
    // Copies of a QPixmap share their cache key, so equal keys show that the second request
    // returned the held image and did not load it again.
    EXPECT_EQ(SharedTextTable::getImage(key).cacheKey(), first.cacheKey());
    EXPECT_EQ(SharedTextTable::getRegistry().heldImageCount(), 1);
    EXPECT_TRUE(SharedTextTable::getImage(QStringLiteral("no such key")).isNull());
    ASSERT_TRUE(SharedTextTable::getDescriptor(key));
    // A descriptor is a callable that makes the image when invoked; for an unknown key it is empty
    // and converts to false.
    EXPECT_EQ(SharedTextTable::getDescriptor(key)().size(), QSize(399, 266));
    EXPECT_FALSE(SharedTextTable::getDescriptor(QStringLiteral("no such key")));

    SharedTextTable::disposeImages();
    EXPECT_EQ(SharedTextTable::getRegistry().heldImageCount(), 0);
    // The local copy keeps the old pixmap alive, so a different key proves a fresh load. This
    // request also fills the registry again, hence the second disposal.
    EXPECT_NE(SharedTextTable::getImage(key).cacheKey(), first.cacheKey());
    SharedTextTable::disposeImages();
}

TEST(SharedTextTableTest, everyImageKeyHasItsIcon)
{
    // The list is kept by hand: a new image key is covered only once it is added here.
    const char *const keys[] = { SharedTextTable::IMAGE_PLACEHOLDER,
        SharedTextTable::IMAGE_WIZARD_BANNER, SharedTextTable::IMAGE_NEW_WIZARD,
        SharedTextTable::IMAGE_RATINGS[0], SharedTextTable::IMAGE_RATINGS[1],
        SharedTextTable::IMAGE_RATINGS[2], SharedTextTable::IMAGE_RATINGS[3],
        SharedTextTable::IMAGE_RATINGS[4], SharedTextTable::IMAGE_RATINGS[5],
        SharedTextTable::IMAGE_PREVIOUS, SharedTextTable::IMAGE_NEXT, SharedTextTable::IMAGE_CLOSE,
        SharedTextTable::IMAGE_VIEW_TREE, SharedTextTable::IMAGE_VIEW_LIST,
        SharedTextTable::IMAGE_VIEW_DETAILS, SharedTextTable::IMAGE_EDITOR_ENTRY,
        SharedTextTable::IMAGE_EDITOR_RECORD, SharedTextTable::IMAGE_NODE_ENTRY,
        SharedTextTable::IMAGE_NODE_A, SharedTextTable::IMAGE_NODE_B, SharedTextTable::IMAGE_NODE_C,
        SharedTextTable::IMAGE_NODE_D, SharedTextTable::IMAGE_NODE_E, SharedTextTable::IMAGE_NODE_F,
        SharedTextTable::IMAGE_NODE_LOOKUP, SharedTextTable::IMAGE_NODE_MEASURE,
        SharedTextTable::IMAGE_NODE_DATE, SharedTextTable::IMAGE_PICTURE,
        SharedTextTable::IMAGE_NOTE, SharedTextTable::IMAGE_LINK };
    for (const char *key : keys)
        EXPECT_FALSE(SharedTextTable::getImage(QLatin1String(key)).isNull()) << key;
    // Each rating has its own image.
    EXPECT_NE(SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_RATINGS[0])).toImage(),
        SharedTextTable::getImage(QLatin1String(SharedTextTable::IMAGE_RATINGS[5])).toImage());
    SharedTextTable::disposeImages();
}

} // namespace
} // namespace quillmere
