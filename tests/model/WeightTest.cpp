/*
 * Pins down how a stored amount splits into kilograms and grams or into pounds, ounces and drams,
 * and how exactly it is kept. The first test runs a table of setters, reads the parts back in both
 * unit systems and compares them with the expected row, including absent, negative and wrapping
 * input. The second looks at the decimal digits and scale behind the amount and at the doubles
 * that come out of it.
 */
#include "model/Weight.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <optional>

using quillmere::Weight;

namespace {

// Compares the representation, with no tolerance: a result one rounding step away fails, and so
// would 0.0 against -0.0, which == accepts.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Parts
{
    // The table rows fill these by position, so the order here must match the order of the numbers
    // there.
    int32_t kilograms, grams, pounds, ounces, drams;
};

// The parts read back in both unit systems, switching the flag on one object.
Parts partsOf(Weight &weight)
{
    // Leaves the weight in imperial mode. The drams are read under both settings because they are
    // the one part expected to be the same in each.
    Parts parts {};
    weight.setMetric(true);
    parts.kilograms = weight.getLargeUnit();
    parts.grams = weight.getSmallUnit();
    parts.drams = weight.getDrams();
    weight.setMetric(false);
    parts.pounds = weight.getLargeUnit();
    parts.ounces = weight.getSmallUnit();
    EXPECT_EQ(weight.getDrams(), parts.drams) << "drams must not depend on the flag";
    return parts;
}

} // namespace

TEST(Weight, PartsInBothUnitSystems)
{
    // Drives the wrapping rows: in 32 bits maxInt × 1000 becomes -1000, and adding 1 g gives -999,
    // a negative amount, for which the row expects zeros.
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    struct Row
    {
        const char *name;
        std::function<void(Weight &)> set;
        Parts expected;
    };
    // Parts are cut off, not rounded. For 1500 g, 1500 / 1.7718452 is about 846.6, so 846 drams,
    // and 846 = 3 × 256 + 4 × 16 + 14 gives 3 lb 4 oz 14 dr.
    const Row rows[] = {
        { "1500 g", [](Weight &w) { w.setGrams(1500.0); }, { 1, 500, 3, 4, 14 } },
        { "999.9 g as a double", [](Weight &w) { w.setGrams(999.9); }, { 0, 999, 2, 3, 4 } },
        { "1000 g", [](Weight &w) { w.setGrams(1000.0); }, { 1, 0, 2, 3, 4 } },
        { "100 g", [](Weight &w) { w.setGrams(100.0); }, { 0, 100, 0, 3, 8 } },
        { "1 lb", [](Weight &w) { w.setImperialAmount(1, 0, 0); }, { 0, 453, 1, 0, 0 } },
        { "0.9 g", [](Weight &w) { w.setGrams(0.9); }, { 0, 0, 0, 0, 0 } },
        { "1 g is under a dram", [](Weight &w) { w.setGrams(1.0); }, { 0, 1, 0, 0, 0 } },
        // 15.99999996 drams: the quotient rounded to seven places makes a whole ounce.
        { "1 oz less a trace", [](Weight &w) { w.setGrams(28.3495231291262); },
            { 0, 28, 0, 1, 0 } },
        { "0 g", [](Weight &w) { w.setGrams(0.0); }, { 0, 0, 0, 0, 0 } },
        { "negative", [](Weight &w) { w.setGrams(-1500.0); }, { 0, 0, 0, 0, 0 } },
        { "negative metric", [](Weight &w) { w.setMetricAmount(-2, 250); }, { 0, 0, 0, 0, 0 } },
        { "absent", [](Weight &w) { w.setGrams(std::nullopt); }, { 0, 0, 0, 0, 0 } },
        { "2 kg 250 g", [](Weight &w) { w.setMetricAmount(2, 250); }, { 2, 250, 4, 15, 5 } },
        { "3 lb 4 oz 14 dr", [](Weight &w) { w.setImperialAmount(3, 4, 14); },
            { 1, 498, 3, 4, 14 } },
        // 4294968 × 1000 wraps to 704.
        { "kilograms wrap", [](Weight &w) { w.setMetricAmount(4294968, 0); },
            { 0, 704, 1, 8, 13 } },
        { "wrap to negative", [](Weight &w) { w.setMetricAmount(maxInt, 1); }, { 0, 0, 0, 0, 0 } },
        // 2^24 pounds are 2^32 drams, which wraps to 0; 5 drams remain.
        { "drams wrap", [](Weight &w) { w.setImperialAmount(16777216, 0, 5); }, { 0, 8, 0, 0, 5 } },
        { "grams wrap in the sum", [](Weight &w) { w.setImperialAmount(0, 0, maxInt); },
            { 0, 0, 0, 0, 0 } },
        // Integer part beyond 32 bits: every part comes from low 32 bits.
        { "2^32 + 1500 g", [](Weight &w) { w.setGrams(4294967296.0 + 1500.0); },
            { 4294968, 796, -7308430, -10, -9 } },
        { "2^31 + 100 g reads as negative", [](Weight &w) { w.setGrams(2147483748.0); },
            { 0, 0, 0, 0, 0 } },
    };
    for (const Row &row : rows) {
        // The starting amount would read as 12 kg 345 g, which no row expects, so a setter that
        // left the old amount in place would fail, also in the rows that expect zeros.
        Weight weight(true, 12345.0);
        row.set(weight);
        const Parts parts = partsOf(weight);
        EXPECT_EQ(parts.kilograms, row.expected.kilograms) << row.name;
        EXPECT_EQ(parts.grams, row.expected.grams) << row.name;
        EXPECT_EQ(parts.pounds, row.expected.pounds) << row.name;
        EXPECT_EQ(parts.ounces, row.expected.ounces) << row.name;
        EXPECT_EQ(parts.drams, row.expected.drams) << row.name;
    }
}

TEST(Weight, AmountIsExact)
{
    EXPECT_EQ(Weight::GRAMS_PER_DRAM().toPlainString(),
        QStringLiteral("1.771845200000000009055156624526716768741607666015625"));
    // The digits are the exact value of the double nearest 1.7718452, not its short form, which is
    // why there are 51 decimal places.
    EXPECT_EQ(Weight::GRAMS_PER_DRAM().scale(), 51);

    const Weight tenth(true, 0.1);
    EXPECT_EQ(tenth.amount().toPlainString(),
        QStringLiteral("0.1000000000000000055511151231257827021181583404541015625"));

    Weight weight(false, 0.0);
    weight.setImperialAmount(1, 0, 0);
    // Multiplying by a whole number of drams keeps the 51 places of the constant. One pound is 256
    // drams, and 256 × 1.7718452 = 453.5923712.
    EXPECT_EQ(weight.amount().scale(), 51);
    EXPECT_TRUE(sameBits(weight.getGrams(), 453.5923712));
    weight.setImperialAmount(0, 0, 3);
    // The truncating conversion would give 5.3155355999999996.
    EXPECT_TRUE(sameBits(weight.getGrams(), 5.3155356000000005));
    weight.setMetricAmount(2, 250);
    // 2 × 1000 + 250 is a whole number, so nothing of the earlier scale of 51 may remain.
    EXPECT_EQ(weight.amount().scale(), 0);
    EXPECT_EQ(weight.getGrams(), 2250.0);

    // Switching units twice leaves the amount as it was, digit for digit.
    weight.setGrams(999.9);
    // A copy taken before the switches, so the comparison below is with the earlier amount and not
    // with the object's current one.
    const auto before = weight.amount();
    weight.setMetric(true);
    weight.setMetric(false);
    EXPECT_TRUE(weight.amount() == before);
    EXPECT_TRUE(sameBits(weight.getGrams(), 999.9));
}
