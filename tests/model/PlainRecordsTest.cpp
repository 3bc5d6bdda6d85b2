#include "model/DatedMeasureRecord.h"
#include "model/FlaggedLookupG.h"
#include "model/KeyedTextRecord.h"
#include "model/TextDetailsRecord.h"

#include "RecordFixtures.h"
#include "RecordHarness.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(FlaggedLookupG, FieldRules)
{
    using R = FlaggedLookupG;
    const R fresh;
    EXPECT_EQ(fresh.getFirstFlag(), false);
    EXPECT_EQ(fresh.getSecondFlag(), true);
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 3, 4),
        valueField("name", &R::setName, &R::getName, QStringLiteral("a"), QStringLiteral("A")),
        valueField("firstFlag", &R::setFirstFlag, &R::getFirstFlag, true, false),
        valueField("secondFlag", &R::setSecondFlag, &R::getSecondFlag, false, true),
    });
}

TEST(FlaggedLookupG, EqualsByIdAndOrdersIgnoringCase)
{
    EXPECT_TRUE(namedRecord<FlaggedLookupG>(1, QStringLiteral("a"))
                    ->equals(namedRecord<FlaggedLookupG>(1, QStringLiteral("b")).get()));
    const auto sorted = sortedByCompareTo<FlaggedLookupG>({
        namedRecord<FlaggedLookupG>(1, QStringLiteral("b")),
        namedRecord<FlaggedLookupG>(2, QStringLiteral("A")),
        namedRecord<FlaggedLookupG>(3, QStringLiteral("a")),
    });
    EXPECT_EQ(sorted[2]->getName(), QStringLiteral("b"));
    EXPECT_EQ(sorted[0]->compareTo(*sorted[1]), 0);
    expectOrderingErrors(*sorted[0], *namedRecord<FlaggedLookupG>(4, std::nullopt));
}

std::shared_ptr<KeyedTextRecord> keyed(std::optional<int32_t> id, std::optional<QString> key)
{
    auto record = std::make_shared<KeyedTextRecord>();
    record->setId(id);
    record->setKeyText(std::move(key));
    return record;
}

TEST(KeyedTextRecord, FieldRules)
{
    using R = KeyedTextRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 3, 4),
        valueField("number", &R::setNumber, &R::getNumber, 30, 31),
        valueField(
            "keyText", &R::setKeyText, &R::getKeyText, QStringLiteral("k"), QStringLiteral("K")),
        valueField("text", &R::setText, &R::getText, QStringLiteral("t"), QStringLiteral("")),
    });
}

TEST(KeyedTextRecord, EqualsAndOrdersByKeyText)
{
    EXPECT_TRUE(keyed(1, QStringLiteral("k"))->equals(keyed(2, QStringLiteral("k")).get()));
    EXPECT_FALSE(keyed(1, QStringLiteral("k"))->fieldsEqual(keyed(2, QStringLiteral("k")).get()));
    EXPECT_FALSE(keyed(1, QStringLiteral("k"))->equals(keyed(1, QStringLiteral("K")).get()));
    EXPECT_TRUE(keyed(1, std::nullopt)->equals(keyed(2, std::nullopt).get()));
    EXPECT_LT(keyed(1, QStringLiteral("K"))->compareTo(*keyed(1, QStringLiteral("k"))), 0);
    expectOrderingErrors(*keyed(1, QStringLiteral("k")), *keyed(1, std::nullopt));
}

std::shared_ptr<DatedMeasureRecord> measuredAt(std::optional<QDateTime> date)
{
    auto record = std::make_shared<DatedMeasureRecord>();
    record->setDate(std::move(date));
    return record;
}

TEST(DatedMeasureRecord, FieldRules)
{
    using R = DatedMeasureRecord;
    checkRecordFields<R>({
        valueField("id", &R::setId, &R::getId, 3, 4),
        valueField("firstNumber", &R::setFirstNumber, &R::getFirstNumber, 30, 31),
        valueField("secondNumber", &R::setSecondNumber, &R::getSecondNumber, 2, 1),
        valueField(
            "smallNumber", &R::setSmallNumber, &R::getSmallNumber, int16_t(87), int16_t(-87)),
        valueField("date", &R::setDate, &R::getDate, instant(86'400'000), instant(0)),
        valueField("value", &R::setValue, &R::getValue, 2.5, -0.25),
    });
}

TEST(DatedMeasureRecord, OrdersByDateAndKeepsItsPositionInSecondNumber)
{
    const auto early = measuredAt(instant(1000));
    const auto late = measuredAt(instant(900'000'000'000));
    EXPECT_EQ(early->compareTo(*late), -1);
    EXPECT_EQ(late->compareTo(*early), 1);
    EXPECT_EQ(early->compareTo(*measuredAt(instant(1000))), 0);
    expectOrderingErrors(*early, *measuredAt(std::nullopt));

    early->setPosition(4);
    EXPECT_EQ(early->getSecondNumber(), 4);
}

TEST(TextDetailsRecord, FieldRules)
{
    using R = TextDetailsRecord;
    const R fresh;
    EXPECT_EQ(fresh.getFlag(), false);
    const std::vector<std::pair<const char *, void (R::*)(std::optional<QString>)>> setters {
        { "text1", &R::setText1 },
        { "text2", &R::setText2 },
        { "text3", &R::setText3 },
        { "text4", &R::setText4 },
        { "text5", &R::setText5 },
        { "text6", &R::setText6 },
        { "text7", &R::setText7 },
        { "text8", &R::setText8 },
        { "text9", &R::setText9 },
        { "text10", &R::setText10 },
        { "text11", &R::setText11 },
        { "text12", &R::setText12 },
    };
    const std::vector<std::optional<QString> (R::*)() const> getters { &R::getText1, &R::getText2,
        &R::getText3, &R::getText4, &R::getText5, &R::getText6, &R::getText7, &R::getText8,
        &R::getText9, &R::getText10, &R::getText11, &R::getText12 };
    std::vector<RecordField<R>> fields {
        valueField("id", &R::setId, &R::getId, 3, 4),
        valueField("name", &R::setName, &R::getName, QStringLiteral("n"), QStringLiteral("N")),
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        const QString value = QStringLiteral("value %1").arg(i + 1);
        fields.push_back(valueField(
            setters[i].first, setters[i].second, getters[i], value, value + QStringLiteral("!")));
    }
    fields.push_back(valueField("flag", &R::setFlag, &R::getFlag, true, false));
    checkRecordFields(fields);
}

TEST(TextDetailsRecord, OrdersByNameIgnoringCase)
{
    EXPECT_EQ(namedRecord<TextDetailsRecord>(1, QStringLiteral("abc"))
                  ->compareTo(*namedRecord<TextDetailsRecord>(2, QStringLiteral("ABC"))),
        0);
    EXPECT_LT(namedRecord<TextDetailsRecord>(1, QStringLiteral("ab"))
                  ->compareTo(*namedRecord<TextDetailsRecord>(2, QStringLiteral("ABC"))),
        0);
    expectOrderingErrors(*namedRecord<TextDetailsRecord>(1, QStringLiteral("a")),
        *namedRecord<TextDetailsRecord>(1, std::nullopt));
}

} // namespace
} // namespace quillmere
