/*
 * Describes the comparison, copy and ordering rules of TextProfileRecord. The field table goes
 * through the shared harness, which builds records from it and changes one field at a time. The
 * other tests cover what the table cannot express: copyFields dropping the two owned parts, equals
 * looking at the id alone, and compareTo ordering by name. Small factories supply the profiles and
 * pictures they use.
 */
#include "model/TextProfileRecord.h"
#include "model/ImageRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Sets just an id and a name, without the bytes and the note that imageRecord adds.
std::shared_ptr<ImageRecord> picture(int32_t id, const QString &name)
{
    auto image = std::make_shared<ImageRecord>();
    image->setId(id);
    image->setName(name);
    return image;
}

// Appending to the name guarantees a different value, even when the name was absent: it then
// becomes " (changed)". The harness relies on this to make deepEquals of the picture fail.
void renamePicture(ImageRecord &image)
{
    image.setName(image.getName().value_or(QString()) + QStringLiteral(" (changed)"));
}

// Passing {} for either argument leaves that field absent.
std::shared_ptr<TextProfileRecord> profile(std::optional<int32_t> id, std::optional<QString> name)
{
    return namedRecord<TextProfileRecord>(id, std::move(name));
}

TEST(TextProfileRecord, FieldRules)
{
    using R = TextProfileRecord;
    // In each row the first value is the fixture and the second the change that must be noticed:
    // "Name" against "name" shows that case counts, and 2.5 against -2.5 that the sign does. The
    // two parts are DeepOnly, so changing or removing one must break deepEquals while fieldsEqual
    // stays true.
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 1, 2),
        valueField(
            "name", &R::setName, &R::getName, QStringLiteral("Name"), QStringLiteral("name")),
        valueField("secondText", &R::setSecondText, &R::getSecondText, QStringLiteral("2"),
            QStringLiteral("two")),
        valueField("firstNumber", &R::setFirstNumber, &R::getFirstNumber, 10, 11),
        valueField("secondNumber", &R::setSecondNumber, &R::getSecondNumber, 20, 21),
        valueField("thirdText", &R::setThirdText, &R::getThirdText, QStringLiteral("3"),
            QStringLiteral("three")),
        valueField("fourthText", &R::setFourthText, &R::getFourthText, QStringLiteral("4"),
            QStringLiteral("four")),
        valueField("fifthText", &R::setFifthText, &R::getFifthText, QStringLiteral("5"),
            QStringLiteral("five")),
        valueField("sixthText", &R::setSixthText, &R::getSixthText, QStringLiteral("6"),
            QStringLiteral("six")),
        valueField("seventhText", &R::setSeventhText, &R::getSeventhText, QStringLiteral("7"),
            QStringLiteral("seven")),
        valueField("eighthText", &R::setEighthText, &R::getEighthText, QStringLiteral("8"),
            QStringLiteral("eight")),
        valueField("thirdNumber", &R::setThirdNumber, &R::getThirdNumber, 30, 31),
        valueField("fourthNumber", &R::setFourthNumber, &R::getFourthNumber, 40, 41),
        valueField("firstAmount", &R::setFirstAmount, &R::getFirstAmount, 1.5, 1.25),
        valueField("secondAmount", &R::setSecondAmount, &R::getSecondAmount, 2.5, -2.5),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, false, true),
        valueField("ninthText", &R::setNinthText, &R::getNinthText, QStringLiteral("9"),
            QStringLiteral("nine")),
        valueField("fifthNumber", &R::setFifthNumber, &R::getFifthNumber, 50, 51),
        ownedField(
            "firstPart", &R::setFirstPart, &R::getFirstPart,
            [] { return lookupItem(7, QStringLiteral("note")); }, std::function(renameItem),
            Compared::DeepOnly),
        ownedField(
            "secondPart", &R::setSecondPart, &R::getSecondPart,
            [] { return picture(8, QStringLiteral("photo")); }, std::function(renamePicture),
            Compared::DeepOnly),
        valueField("thirdFlag", &R::setThirdFlag, &R::getThirdFlag, true, false),
    });
}

TEST(TextProfileRecord, CopyFieldsLeavesOwnedRecordsOut)
{
    const auto source = profile(3, QStringLiteral("Name"));
    // Both parts have to be present in the source; otherwise the null checks below would pass
    // without showing that copyFields dropped anything.
    source->setFirstPart(lookupItem(7));
    source->setSecondPart(picture(8, QStringLiteral("photo")));

    const auto fields = source->copyFields();
    EXPECT_EQ(fields->getFirstPart(), nullptr);
    EXPECT_EQ(fields->getSecondPart(), nullptr);
    // fieldsEqual ignores the owned parts, so it holds although the source has two and the copy
    // none; deepEquals sees them and must fail.
    EXPECT_TRUE(fields->fieldsEqual(source.get()));
    EXPECT_FALSE(fields->deepEquals(source.get()));
}

TEST(TextProfileRecord, EqualsByIdAlone)
{
    // Two absent ids count as equal, even with different names.
    EXPECT_TRUE(profile({}, QStringLiteral("a"))->equals(profile({}, QStringLiteral("b")).get()));
    EXPECT_TRUE(profile(1, QStringLiteral("a"))->equals(profile(1, QStringLiteral("b")).get()));
    // An id on one side only makes the records differ, although the names match.
    EXPECT_FALSE(profile(1, QStringLiteral("a"))->equals(profile({}, QStringLiteral("a")).get()));
}

TEST(TextProfileRecord, OrdersByNameWithCase)
{
    // The input order b, B, a separates the possible rules: comparing character codes (B is 66, a
    // is 97, b is 98) gives ids 2, 3, 1, while ignoring case would give 3, 1, 2, since the stable
    // sort keeps b ahead of B.
    const auto sorted = sortedByCompareTo<TextProfileRecord>({ profile(1, QStringLiteral("b")),
        profile(2, QStringLiteral("B")), profile(3, QStringLiteral("a")) });
    EXPECT_EQ(sorted[0]->getId(), 2) << "upper case sorts first";
    EXPECT_EQ(sorted[1]->getId(), 3);
    EXPECT_EQ(sorted[2]->getId(), 1);
    // The ordering key is the name, so the second profile lacks its key even though it has an id.
    expectOrderingErrors(*profile(1, QStringLiteral("a")), *profile(2, {}));
}

} // namespace
} // namespace quillmere
