#include "model/ImageRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<ImageRecord> image(
    std::optional<int32_t> id, std::optional<QString> name, std::optional<QByteArray> bytes = {})
{
    auto record = namedRecord<ImageRecord>(id, std::move(name));
    record->setImageData(std::move(bytes));
    return record;
}

TEST(ImageRecord, FieldRules)
{
    using R = ImageRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 3, 4),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("a.jpg"), QStringLiteral("A.jpg")),
        valueField("scaledImageData", &R::setScaledImageData, &R::getScaledImageData,
            QByteArray("small"), QByteArray("smaller"), Compared::Neither),
        valueField("timestamp", &R::setTimestamp, &R::getTimestamp, instant(5000), instant(5001)),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(8); },
            renameItem, Compared::DeepOnly),
        valueField("imageData", &R::setImageData, &R::getImageData, QByteArray("\x01\x02", 2),
            QByteArray("\x01\x03", 2)),
    });
}

TEST(ImageRecord, BytesCompareByContent)
{
    const auto first = image(1, QStringLiteral("n"), QByteArray("abc"));
    const auto second = image(1, QStringLiteral("n"), QByteArray("ab") + QByteArray("c"));
    EXPECT_NE(first->getImageData()->constData(), second->getImageData()->constData());
    EXPECT_TRUE(first->fieldsEqual(second.get()));
    EXPECT_FALSE(first->fieldsEqual(image(1, QStringLiteral("n"), QByteArray("abcd")).get()));
    EXPECT_FALSE(first->fieldsEqual(image(1, QStringLiteral("n"), QByteArray()).get()));
}

TEST(ImageRecord, CopySharesTheBytes)
{
    const auto source = image(1, QStringLiteral("n"), QByteArray("abc"));
    source->setTimestamp(instant(1234));
    const auto copy = source->copy();
    EXPECT_EQ(copy->getImageData()->constData(), source->getImageData()->constData());
    EXPECT_EQ(copy->getTimestamp(), source->getTimestamp());
}

TEST(ImageRecord, OrdersByNameWithCase)
{
    const auto sorted = sortedByCompareTo<ImageRecord>({ image(1, QStringLiteral("b")),
        image(2, QStringLiteral("a")), image(3, QStringLiteral("A")) });
    EXPECT_EQ(sorted[0]->getName(), QStringLiteral("A"));
    EXPECT_EQ(sorted[1]->getName(), QStringLiteral("a"));
    EXPECT_EQ(sorted[2]->getName(), QStringLiteral("b"));
    expectOrderingErrors(*image(1, QStringLiteral("a")), *image(1, std::nullopt));
}

TEST(ImageRecord, FromStoredId)
{
    EXPECT_EQ(ImageRecord::fromStoredId(std::nullopt), nullptr);
    EXPECT_EQ(ImageRecord::fromStoredId(0), nullptr);
    const auto stored = ImageRecord::fromStoredId(9);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getId(), 9);
    EXPECT_FALSE(stored->getName().has_value());
}

} // namespace
} // namespace quillmere
