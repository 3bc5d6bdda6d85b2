#include "model/CaptionedImageRecord.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedImageItemB.h"
#include "model/PositionedImageItemC.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// The fields the four picture items share, in each class's own field order.
template<typename R>
RecordField<R> idField()
{
    return valueField("id", &R::setId, &R::getId, 1, 2);
}
template<typename R>
RecordField<R> imageField()
{
    return ownedField(
        "image", &R::setImage, &R::getImage, [] { return imageRecord(20); }, renameImage,
        Compared::DeepOnly);
}
template<typename R>
RecordField<R> parentIdField()
{
    return valueField("parentId", &R::setParentId, &R::getParentId, 10, 11);
}
template<typename R>
RecordField<R> positionField()
{
    return valueField("position", &R::setPosition, &R::getPosition, 3, 4);
}

TEST(CaptionedImageRecord, FieldRules)
{
    using R = CaptionedImageRecord;
    checkRecordFields<R>({
        idField<R>(),
        imageField<R>(),
        ownedField(
            "caption", &R::setCaption, &R::getCaption, [] { return lookupItem(5); }, renameItem,
            Compared::DeepOnly),
        parentIdField<R>(),
        positionField<R>(),
    });
}

TEST(PositionedImageItemA, FieldRules)
{
    using R = PositionedImageItemA;
    checkRecordFields<R>({ idField<R>(), imageField<R>(), parentIdField<R>(), positionField<R>() });
}

TEST(PositionedImageItemB, FieldRules)
{
    using R = PositionedImageItemB;
    checkRecordFields<R>({ idField<R>(), imageField<R>(), parentIdField<R>(), positionField<R>() });
}

TEST(PositionedImageItemC, FieldRules)
{
    using R = PositionedImageItemC;
    checkRecordFields<R>({
        idField<R>(),
        imageField<R>(),
        positionField<R>(),
        parentIdField<R>(),
        valueField("groupId", &R::setGroupId, &R::getGroupId, 30, 31),
    });
}

template<typename R>
class ImageItemTest : public ::testing::Test
{
};

using ImageItems = ::testing::Types<CaptionedImageRecord, PositionedImageItemA,
    PositionedImageItemB, PositionedImageItemC>;
TYPED_TEST_SUITE(ImageItemTest, ImageItems);

template<typename R>
std::shared_ptr<R> at(std::optional<int32_t> position, std::optional<int32_t> parentId = {})
{
    auto item = std::make_shared<R>();
    item->setId(1);
    item->setPosition(position);
    item->setParentId(parentId);
    return item;
}

TYPED_TEST(ImageItemTest, EqualsByIdAndPosition)
{
    using R = TypeParam;
    EXPECT_TRUE(at<R>(2, 10)->equals(at<R>(2, 11).get()));
    EXPECT_FALSE(at<R>(2, 10)->fieldsEqual(at<R>(2, 11).get()));
    EXPECT_FALSE(at<R>(2)->equals(at<R>(3).get()));
    EXPECT_TRUE(at<R>(2)->deepEquals(at<R>(2).get())) << "no images on either side";
}

TYPED_TEST(ImageItemTest, OrdersByPositionAsNumbers)
{
    using R = TypeParam;
    const auto sorted = sortedByCompareTo<R>({ at<R>(2), at<R>(10), at<R>(1) });
    EXPECT_EQ(sorted[0]->getPosition(), 1);
    EXPECT_EQ(sorted[1]->getPosition(), 2);
    EXPECT_EQ(sorted[2]->getPosition(), 10);
    EXPECT_EQ(at<R>(10)->compareTo(*at<R>(2)), 1);
    EXPECT_EQ(at<R>(2)->compareTo(*at<R>(10)), -1);
    expectOrderingErrors(*at<R>(1), *at<R>(std::nullopt));
}

} // namespace
} // namespace quillmere
