#include "model/PositionedLinkRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/KeyedTextRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"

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

RecordList<KeyedTextRecord> keyedTexts()
{
    auto list = makeRecordList<KeyedTextRecord>();
    auto text = std::make_shared<KeyedTextRecord>();
    text->setId(1);
    text->setKeyText(QStringLiteral("key"));
    text->setText(QStringLiteral("text"));
    list->push_back(text);
    return list;
}

std::shared_ptr<PositionedLinkRecord> linkRecord(
    std::optional<int32_t> id, std::optional<QString> name)
{
    return namedRecord<PositionedLinkRecord>(id, std::move(name));
}

// A shared link compared by identity: the changed record has another id.
template<typename T>
std::function<std::shared_ptr<T>()> recordWithId(int32_t id)
{
    return [id] { return namedRecord<T>(id, QStringLiteral("linked")); };
}

TEST(PositionedLinkRecord, FieldRules)
{
    using R = PositionedLinkRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField("firstNumber", &R::setFirstNumber, &R::getFirstNumber, 10, 11),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("Name"), QStringLiteral("name")),
        valueField("position", &R::setPosition, &R::getPosition, 3, 4),
        valueField("firstDate", &R::setFirstDate, &R::getFirstDate, instant(1000), instant(1001)),
        valueField("secondDate", &R::setSecondDate, &R::getSecondDate, instant(2000), instant(0)),
        sharedField("firstLink", &R::setFirstLink, &R::getFirstLink,
            recordWithId<NamedGroupRecord>(31), recordWithId<NamedGroupRecord>(32)),
        sharedField("secondLink", &R::setSecondLink, &R::getSecondLink,
            recordWithId<NamedLookupRecord>(41), recordWithId<NamedLookupRecord>(42)),
        sharedField("thirdLink", &R::setThirdLink, &R::getThirdLink, recordWithId<ItemListA>(51),
            recordWithId<ItemListA>(52)),
        sharedField("fourthLink", &R::setFourthLink, &R::getFourthLink, recordWithId<ItemListB>(61),
            recordWithId<ItemListB>(62)),
        sharedField("fifthLink", &R::setFifthLink, &R::getFifthLink,
            recordWithId<DetailProfileRecord>(71), recordWithId<DetailProfileRecord>(72)),
        ownedField(
            "firstPart", &R::setFirstPart, &R::getFirstPart, [] { return picture(8); },
            std::function(renamePicture)),
        valueField("secondNumber", &R::setSecondNumber, &R::getSecondNumber, 20, 21),
        valueField("thirdNumber", &R::setThirdNumber, &R::getThirdNumber, 30, 31),
        valueField("fourthNumber", &R::setFourthNumber, &R::getFourthNumber, 40, 41),
        valueField("fifthNumber", &R::setFifthNumber, &R::getFifthNumber, 50, 51),
        valueField("sixthNumber", &R::setSixthNumber, &R::getSixthNumber, 60, 61),
        ownedField(
            "secondPart", &R::setSecondPart, &R::getSecondPart, [] { return lookupItem(9); },
            std::function(renameItem)),
        listField("items", &R::setItems, &R::getItems, keyedTexts,
            std::function([](KeyedTextRecord &text) { text.setText(QStringLiteral("other")); })),
    });
}

TEST(PositionedLinkRecord, LinksCompareByIdentityOnly)
{
    const auto first = linkRecord(1, QStringLiteral("Name"));
    first->setFifthLink(namedRecord<DetailProfileRecord>(7, QStringLiteral("a")));
    const auto second = linkRecord(1, QStringLiteral("Name"));
    second->setFifthLink(namedRecord<DetailProfileRecord>(7, QStringLiteral("b")));
    EXPECT_TRUE(first->fieldsEqual(second.get()));
}

TEST(PositionedLinkRecord, EqualsByIdElseByName)
{
    struct Case
    {
        const char *name;
        std::optional<int32_t> firstId;
        std::optional<QString> firstName;
        std::optional<int32_t> secondId;
        std::optional<QString> secondName;
        bool equal;
    };
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const Case cases[] = {
        { "same id, other names", 1, a, 1, b, true },
        { "other ids, same name", 1, a, 2, a, false },
        { "id against none", 1, a, {}, a, false },
        { "no id, same name, other has an id", {}, a, 5, a, true },
        { "no ids, other names", {}, a, {}, b, false },
        { "no ids, no names", {}, {}, {}, {}, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = linkRecord(c.firstId, c.firstName);
        first->setFirstNumber(1);
        const auto second = linkRecord(c.secondId, c.secondName);
        second->setFirstNumber(2);
        EXPECT_EQ(first->equals(second.get()), c.equal);
    }
}

TEST(PositionedLinkRecord, OrdersByNameWithCase)
{
    const auto sorted = sortedByCompareTo<PositionedLinkRecord>(
        { linkRecord(1, QStringLiteral("b")), linkRecord(2, QStringLiteral("B")) });
    EXPECT_EQ(sorted[0]->getId(), 2);
    expectOrderingErrors(*linkRecord(1, QStringLiteral("a")), *linkRecord(2, {}));
}

} // namespace
} // namespace quillmere
