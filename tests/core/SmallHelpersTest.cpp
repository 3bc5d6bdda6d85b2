/*
 * Checks small helpers that need little set-up: temperature conversion, the summary lines for
 * child records, quoting of SQL text, and the query helper. The summary builder takes lists of
 * three record types and returns two lines for each, weights first and piece counts second. The
 * query helper is the one that runs against a database.
 */
#include "core/ChildSummaryTextBuilder.h"
#include "core/QuotedTextHelper.h"
#include "core/SqlQueryHelper.h"
#include "core/TemperatureConverter.h"
#include "core/TestDatabase.h"
#include "model/DatedMeasureRecord.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryMeasureItem.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(SmallHelpersTest, temperaturesConvertBothWays)
{
    EXPECT_DOUBLE_EQ(TemperatureConverter::fahrenheitToCelsius(212), 100);
    EXPECT_DOUBLE_EQ(TemperatureConverter::celsiusToFahrenheit(100), 212);
    // Both scales meet at this point: -40 * 9 / 5 + 32 = -40.
    EXPECT_DOUBLE_EQ(TemperatureConverter::celsiusToFahrenheit(-40), -40);
}

// The code decides which summary line the value goes to: WEIGHT_CODE means grams for the first
// line, and the 3 used below means pieces for the second.
std::shared_ptr<DatedMeasureRecord> measure(int16_t code, double value)
{
    auto record = std::make_shared<DatedMeasureRecord>();
    record->setSmallNumber(code);
    record->setValue(value);
    return record;
}

TEST(SmallHelpersTest, summaryLinesListEachValueOnceInTheOrderFirstMet)
{
    // Duplicates are judged by the finished text: 2.4 and 1.6 both round to "2 pcs", which is
    // listed once, and the second 1250 is dropped.
    auto items = makeRecordList<DatedMeasureRecord>();
    items->push_back(measure(ChildSummaryTextBuilder::WEIGHT_CODE, 1250));
    items->push_back(measure(3, 2.4));
    items->push_back(measure(ChildSummaryTextBuilder::WEIGHT_CODE, 500));
    items->push_back(measure(ChildSummaryTextBuilder::WEIGHT_CODE, 1250));
    items->push_back(measure(3, 7));
    items->push_back(measure(3, 1.6));
    const auto metric = ChildSummaryTextBuilder::build(items, true);
    EXPECT_EQ(metric[0], QStringLiteral("1 kg 250 g, 0 kg 500 g"));
    EXPECT_EQ(metric[1], QStringLiteral("2 pcs, 7 pcs"));
    // 1250 g is about 44.09 oz, that is 2 lb 12 oz, and the remaining 0.09 oz is 1 dr. 500 g is
    // about 17.64 oz, or 1 lb 1 oz 10 dr.
    EXPECT_EQ(ChildSummaryTextBuilder::build(items, false)[0],
        QStringLiteral("2 lb 12 oz 1 dr, 1 lb 1 oz 10 dr"));

    const auto absent = ChildSummaryTextBuilder::build(RecordList<DatedMeasureRecord>(), true);
    EXPECT_EQ(absent[0], QLatin1String(ChildSummaryTextBuilder::PLACEHOLDER));
    EXPECT_EQ(absent[1], absent[0]);

    // Each item sets one of its two fields. The unset one must add nothing to the other line, not
    // a zero.
    auto measured = makeRecordList<EntryMeasureItem>();
    auto weighed = std::make_shared<EntryMeasureItem>();
    weighed->setFirstMeasure(2000);
    auto counted = std::make_shared<EntryMeasureItem>();
    counted->setNumber(4);
    measured->push_back(weighed);
    measured->push_back(counted);
    measured->push_back(weighed);
    EXPECT_EQ(ChildSummaryTextBuilder::build(measured, true),
        (ChildSummaryTextBuilder::Lines { QStringLiteral("2 kg 0 g"), QStringLiteral("4 pcs") }));

    auto linked = makeRecordList<EntryLookupLinkItem>();
    auto link = std::make_shared<EntryLookupLinkItem>();
    link->setAmount(3);
    // The same amount twice still reads "3 pcs"; amounts are listed, not added up.
    linked->push_back(link);
    linked->push_back(link);
    EXPECT_EQ(ChildSummaryTextBuilder::build(linked, true)[1], QStringLiteral("3 pcs"));
}

TEST(SmallHelpersTest, quotedTextsDoubleTheirApostrophesAndAnAbsentTextFails)
{
    EXPECT_EQ(QuotedTextHelper::quote(42), QStringLiteral("'42'"));
    EXPECT_EQ(QuotedTextHelper::quoteText(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_THROW(QuotedTextHelper::quoteText(std::nullopt), platform::NullValueError);
    EXPECT_EQ(QuotedTextHelper::quoteBoolean(false), QStringLiteral("'false'"));
    // A line end together with the indent after it becomes a single blank.
    EXPECT_EQ(QuotedTextHelper::joinLines(QStringLiteral("a\r\n\tb\nc")), QStringLiteral("a b c"));
}

TEST(SmallHelpersTest, theQueryHelperBindsItsArgumentsAndReadsANumberOrRows)
{
    test::TestDatabase database;
    auto connection = database.open();
    connection->executeUpdate(QStringLiteral("CREATE TABLE t (name TEXT, n INTEGER)"));
    connection->executeUpdate(
        QStringLiteral("INSERT INTO t VALUES (?, ?), (?, ?)"), { "it's", 1, "b", 2 });
    SqlQueryHelper helper;
    EXPECT_THROW(helper.queryInt(QStringLiteral("SELECT 1")), platform::IllegalStateError);
    // The helper gets a plain pointer, so the connection must outlive its use. Until it is set,
    // queries fail with IllegalStateError.
    helper.setConnection(connection.get());
    EXPECT_EQ(helper.queryInt(QStringLiteral("SELECT n FROM t WHERE name = ?"), { "it's" }), 1);
    // No matching row gives an empty optional, which a caller can tell from a stored 0.
    EXPECT_EQ(
        helper.queryInt(QStringLiteral("SELECT n FROM t WHERE name = ?"), { "x" }), std::nullopt);
    const auto rows = helper.queryRows(QStringLiteral("SELECT name, n FROM t ORDER BY n"));
    ASSERT_EQ(rows.size(), 2U);
    // Rows and columns count from 0 here.
    EXPECT_EQ(rows[1][0].toString(), QStringLiteral("b"));
}

} // namespace
} // namespace quillmere
