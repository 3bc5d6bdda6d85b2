#include "pages/SharedTextTable.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(SharedTextTableTest, imagesAreMadeOnceSharedAndReleasedByDispose)
{
    const QString key = QLatin1String(SharedTextTable::IMAGE_PLACEHOLDER);
    SharedTextTable::disposeImages();
    ASSERT_EQ(SharedTextTable::getRegistry().heldImageCount(), 0);

    const QPixmap first = SharedTextTable::getImage(key);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(399, 266));
    EXPECT_EQ(SharedTextTable::getImage(key).cacheKey(), first.cacheKey());
    EXPECT_EQ(SharedTextTable::getRegistry().heldImageCount(), 1);
    EXPECT_TRUE(SharedTextTable::getImage(QStringLiteral("no such key")).isNull());
    ASSERT_TRUE(SharedTextTable::getDescriptor(key));
    EXPECT_EQ(SharedTextTable::getDescriptor(key)().size(), QSize(399, 266));
    EXPECT_FALSE(SharedTextTable::getDescriptor(QStringLiteral("no such key")));

    SharedTextTable::disposeImages();
    EXPECT_EQ(SharedTextTable::getRegistry().heldImageCount(), 0);
    EXPECT_NE(SharedTextTable::getImage(key).cacheKey(), first.cacheKey());
    SharedTextTable::disposeImages();
}

} // namespace
} // namespace quillmere
