#include "model/NamedCodeRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<NamedLookupRecord> namedLookup(int32_t id)
{
    auto record = namedRecord<NamedLookupRecord>(id, QStringLiteral("entry %1").arg(id));
    record->setImage(imageRecord(id + 100));
    record->setLookupItem(lookupItem(id + 200));
    return record;
}

RecordList<NamedLookupRecord> lookupRecords()
{
    auto list = makeRecordList<NamedLookupRecord>();
    list->push_back(namedLookup(1));
    list->push_back(namedLookup(2));
    return list;
}

RecordList<PositionedImageItemC> groupItems()
{
    auto list = makeRecordList<PositionedImageItemC>();
    auto item = std::make_shared<PositionedImageItemC>();
    item->setId(7);
    item->setPosition(1);
    item->setImage(imageRecord(8));
    list->push_back(item);
    return list;
}

TEST(NamedGroupRecord, FieldRules)
{
    using R = NamedGroupRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "flaggedLookup", &R::setFlaggedLookup, &R::getFlaggedLookup,
            [] { return namedRecord<FlaggedLookupB>(5, QStringLiteral("Parent")); },
            [] { return namedRecord<FlaggedLookupB>(5, QStringLiteral("parent")); }),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem, Compared::DeepOnly),
        listField("groupItems", &R::setGroupItems, &R::getGroupItems, groupItems,
            [](PositionedImageItemC &item) { item.setGroupId(3); }),
        listField("lookupRecords", &R::setLookupRecords, &R::getLookupRecords, lookupRecords,
            [](NamedLookupRecord &record) { record.setParentId(4); }),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11),
        valueField("name", &R::setName, &R::getName, QStringLiteral("g"), QStringLiteral("G")),
        valueField("number", &R::setNumber, &R::getNumber, 3, 4),
    });
}

TEST(NamedLookupRecord, FieldRules)
{
    using R = NamedLookupRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        ownedField(
            "image", &R::setImage, &R::getImage, [] { return imageRecord(9); }, renameImage,
            Compared::DeepOnly),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem, Compared::DeepOnly),
        valueField("parentId", &R::setParentId, &R::getParentId, 10, 11, Compared::DeepOnly),
        valueField("name", &R::setName, &R::getName, QStringLiteral("g"), QStringLiteral("G")),
        valueField("number", &R::setNumber, &R::getNumber, 3, 4),
    });
}

TEST(NamedCodeRecord, FieldRules)
{
    using R = NamedCodeRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "linkedRecord", &R::setLinkedRecord, &R::getLinkedRecord,
            [] { return namedRecord<FlaggedLookupG>(5, QStringLiteral("Code")); },
            [] { return namedRecord<FlaggedLookupG>(5, QStringLiteral("code")); }),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(6); },
            renameItem),
        valueField("name", &R::setName, &R::getName, QStringLiteral("g"), QStringLiteral("G")),
        valueField("firstCode", &R::setFirstCode, &R::getFirstCode, QChar(u'a'), QChar(u'b')),
        valueField("secondCode", &R::setSecondCode, &R::getSecondCode, QChar(u'c'), QChar(u'C')),
        valueField("thirdCode", &R::setThirdCode, &R::getThirdCode, QChar(u'e'), QChar(u'f')),
        valueField("number", &R::setNumber, &R::getNumber, 3, 4),
        valueField("calendarDate", &R::setCalendarDate, &R::getCalendarDate, QDate(2024, 2, 29),
            QDate(2024, 3, 1)),
    });
}

template<typename R>
class NamedRecordTest : public ::testing::Test
{
};

using NamedRecords = ::testing::Types<NamedGroupRecord, NamedLookupRecord, NamedCodeRecord>;
TYPED_TEST_SUITE(NamedRecordTest, NamedRecords);

TYPED_TEST(NamedRecordTest, OrdersByNameIgnoringCase)
{
    using R = TypeParam;
    auto name = [](const char *text) { return namedRecord<R>(1, QString::fromLatin1(text)); };
    EXPECT_EQ(name("abc")->compareTo(*name("ABC")), 0);
    EXPECT_LT(name("abc")->compareTo(*name("ABD")), 0);
    EXPECT_LT(name("ab")->compareTo(*name("abc")), 0);
    EXPECT_GT(name("b")->compareTo(*name("A")), 0);
    expectOrderingErrors(*name("a"), *namedRecord<R>(1, std::nullopt));
}

TYPED_TEST(NamedRecordTest, EqualsById)
{
    using R = TypeParam;
    EXPECT_TRUE(namedRecord<R>(1, QStringLiteral("a"))
                    ->equals(namedRecord<R>(1, QStringLiteral("b")).get()));
    EXPECT_FALSE(namedRecord<R>(1, QStringLiteral("a"))
                     ->equals(namedRecord<R>(2, QStringLiteral("a")).get()));
}

} // namespace
} // namespace quillmere
