#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "model/TextProfileRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

std::shared_ptr<ImageRecord> picture(int32_t id)
{
    auto image = std::make_shared<ImageRecord>();
    image->setId(id);
    image->setName(QStringLiteral("photo"));
    return image;
}

void renamePicture(ImageRecord &image)
{
    image.setName(image.getName().value_or(QString()) + QStringLiteral(" (changed)"));
}

std::shared_ptr<TextProfileRecord> profile(std::optional<int32_t> id, const QString &name)
{
    return namedRecord<TextProfileRecord>(id, name);
}

std::shared_ptr<ItemListEntryA> entryA(
    std::optional<int32_t> id, std::shared_ptr<TextProfileRecord> record)
{
    auto entry = std::make_shared<ItemListEntryA>();
    entry->setId(id);
    entry->setLinkedRecord(std::move(record));
    return entry;
}

template<typename Entry>
RecordList<Entry> entriesAt(std::initializer_list<int> positions)
{
    auto list = makeRecordList<Entry>();
    for (int position : positions) {
        auto entry = std::make_shared<Entry>();
        entry->setId(position);
        entry->setPosition(position);
        list->push_back(entry);
    }
    return list;
}

template<typename Entry>
void moveToEnd(Entry &entry)
{
    entry.setPosition(entry.getPosition().value_or(0) + 100);
}

TEST(ItemListEntryA, FieldRules)
{
    using R = ItemListEntryA;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        sharedField(
            "linkedRecord", &R::setLinkedRecord, &R::getLinkedRecord,
            [] { return profile(5, QStringLiteral("Profile")); },
            [] { return profile(5, QStringLiteral("Other content")); }),
        valueField("number", &R::setNumber, &R::getNumber, 40, 41),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
    });
}

TEST(ItemListEntryA, LinkedRecordTakesPartInIdentity)
{
    const auto first = entryA(1, profile(5, QStringLiteral("p")));
    EXPECT_TRUE(first->equals(entryA(1, profile(5, QStringLiteral("p"))).get()));
    EXPECT_TRUE(first->sameIdentity(entryA(1, profile(5, QStringLiteral("changed"))).get()))
        << "identity looks at the linked record's id only";
    EXPECT_FALSE(first->equals(entryA(1, profile(5, QStringLiteral("changed"))).get()))
        << "equals looks into the linked record";

    const auto otherRecord = entryA(1, profile(6, QStringLiteral("p")));
    EXPECT_FALSE(first->equals(otherRecord.get()));
    EXPECT_FALSE(first->sameIdentity(otherRecord.get()));

    const auto withoutRecord = entryA(1, nullptr);
    EXPECT_FALSE(first->equals(withoutRecord.get()));
    EXPECT_FALSE(withoutRecord->sameIdentity(first.get()));
    EXPECT_TRUE(withoutRecord->sameIdentity(entryA(1, nullptr).get()));
    EXPECT_TRUE(withoutRecord->equals(entryA(1, nullptr).get()));
}

// The two list records share their rules; only defaults and text forms differ.
template<typename R>
class ItemListTest : public ::testing::Test
{
};

using ItemLists = ::testing::Types<ItemListA, ItemListB>;
TYPED_TEST_SUITE(ItemListTest, ItemLists);

TYPED_TEST(ItemListTest, FieldRules)
{
    using R = TypeParam;
    using Entry = typename std::decay_t<decltype(*R().getEntries())>::value_type::element_type;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("List"), QStringLiteral("list")),
        ownedField(
            "image", &R::setImage, &R::getImage, [] { return picture(8); },
            std::function(renamePicture), Compared::DeepOnly),
        ownedField(
            "lookupItem", &R::setLookupItem, &R::getLookupItem, [] { return lookupItem(7); },
            std::function(renameItem), Compared::DeepOnly),
        valueField("flag", &R::setFlag, &R::getFlag, false, true),
        listField(
            "entries", &R::setEntries, &R::getEntries,
            [] {
                return entriesAt<Entry>({ 1, 2 });
            },
            std::function(moveToEnd<Entry>)),
    });
}

TYPED_TEST(ItemListTest, CopyWithoutChildrenKeepsOnlyTheValues)
{
    using R = TypeParam;
    using Entry = typename std::decay_t<decltype(*R().getEntries())>::value_type::element_type;
    R source;
    source.setId(4);
    source.setName(QStringLiteral("List"));
    source.setFlag(false);
    source.setImage(picture(8));
    source.setLookupItem(lookupItem(7));
    source.setEntries(entriesAt<Entry>({ 1 }));

    const auto bare = source.copyWithoutChildren();
    EXPECT_EQ(bare->getImage(), nullptr);
    EXPECT_EQ(bare->getLookupItem(), nullptr);
    EXPECT_EQ(bare->getEntries(), nullptr);
    EXPECT_TRUE(bare->fieldsEqual(&source));
    EXPECT_FALSE(bare->deepEquals(&source));
    EXPECT_TRUE(source.copy()->deepEquals(&source));
}

TYPED_TEST(ItemListTest, OrdersByNameWithCase)
{
    using R = TypeParam;
    const auto sorted = sortedByCompareTo<R>({ namedRecord<R>(1, QStringLiteral("b")),
        namedRecord<R>(2, QStringLiteral("B")), namedRecord<R>(3, QStringLiteral("a")) });
    EXPECT_EQ(sorted[0]->getId(), 2);
    EXPECT_EQ(sorted[1]->getId(), 3);
    EXPECT_EQ(sorted[2]->getId(), 1);
    expectOrderingErrors(*namedRecord<R>(1, QStringLiteral("a")), *namedRecord<R>(2, {}));
}

TEST(ItemLists, FlagDefaultsDiffer)
{
    EXPECT_EQ(ItemListA().getFlag(), true);
    EXPECT_EQ(ItemListB().getFlag(), std::nullopt);
    ItemListB withFlag;
    withFlag.setFlag(true);
    EXPECT_FALSE(ItemListB().fieldsEqual(&withFlag));
    EXPECT_TRUE(ItemListB().fieldsEqual(std::make_shared<ItemListB>().get()));
}

TEST(ItemLists, EntriesSortByPosition)
{
    auto entries = entriesAt<ItemListEntryA>({ 3, 1, 2 });
    const auto sorted = sortedByCompareTo<ItemListEntryA>({ entries->begin(), entries->end() });
    EXPECT_EQ(sorted[0]->getPosition(), 1);
    EXPECT_EQ(sorted[1]->getPosition(), 2);
    EXPECT_EQ(sorted[2]->getPosition(), 3);
}

TEST(ItemListEntryB, FieldRules)
{
    using R = ItemListEntryB;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("number", &R::setNumber, &R::getNumber, 40, 41),
        valueField("keyText", &R::setKeyText, &R::getKeyText, QStringLiteral("Key"),
            QStringLiteral("key")),
        valueField("text", &R::setText, &R::getText, QStringLiteral("Text"), QString()),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
    });
}

TEST(ItemListEntryB, EqualsByKeyTextAlone)
{
    ItemListEntryB first;
    first.setId(1);
    first.setKeyText(QStringLiteral("Key"));
    ItemListEntryB second;
    second.setId(2);
    second.setKeyText(QStringLiteral("Key"));
    EXPECT_TRUE(first.equals(&second));
    EXPECT_FALSE(first.sameIdentity(&second));
    second.setKeyText(std::nullopt);
    EXPECT_FALSE(first.equals(&second));
    EXPECT_FALSE(second.equals(&first));
}

} // namespace
} // namespace quillmere
