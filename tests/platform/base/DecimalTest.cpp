/*
 * Checks decimal numbers made of digits and a scale, the count of digits after the point:
 * conversion from and to double, rounding, arithmetic, narrowing to int and text forms. Tables of
 * inputs and expected texts drive most of the tests, and dec() and str() convert between text and
 * value for them.
 */
#include "platform/base/Decimal.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

using quillmere::platform::Decimal;
using quillmere::platform::NumberFormatError;

namespace {

Decimal dec(const char *text)
{
    return Decimal::fromText(QString::fromLatin1(text));
}

std::string str(const Decimal &value)
{
    return value.toPlainString().toStdString();
}

// Stricter than ==: it tells 0.0 from -0.0 and, unlike the tolerant floating-point checks, accepts
// no difference in the last bit.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The exact value of the double nearest to 1.7718452, with all its 51 decimals. The first test
// checks that fromDouble() yields just this text.
const char *const GRAMS_PER_DRAM_TEXT = "1.771845200000000009055156624526716768741607666015625";

} // namespace

// Every finite double is a whole number times a power of two, so its decimal expansion ends. The
// scale is the number of decimals that takes, 55 for 0.1 and 0 for whole numbers such as 2 to the
// power of 70. Negative zero loses its sign.
TEST(Decimal, FromDoubleKeepsEveryBinaryDigit)
{
    struct Row
    {
        double value;
        const char *expected;
        int scale;
    };
    const Row rows[] = {
        { 0.1, "0.1000000000000000055511151231257827021181583404541015625", 55 },
        { 1.7718452, GRAMS_PER_DRAM_TEXT, 51 },
        { 999.9, "999.8999999999999772626324556767940521240234375", 43 },
        { 1000.0, "1000", 0 },
        { -2.5, "-2.5", 1 },
        { 0.0, "0", 0 },
        { -0.0, "0", 0 },
        { std::ldexp(1.0, 70), "1180591620717411303424", 0 },
    };
    for (const Row &row : rows) {
        const Decimal value = Decimal::fromDouble(row.value);
        EXPECT_EQ(str(value), row.expected) << row.value;
        EXPECT_EQ(value.scale(), row.scale) << row.value;
    }
    // The smallest positive double is 2 to the power of -1074, which needs 1074 decimals.
    EXPECT_EQ(Decimal::fromDouble(std::numeric_limits<double>::denorm_min()).scale(), 1074);
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), NumberFormatError);
    EXPECT_THROW(Decimal::fromDouble(-INFINITY), NumberFormatError);
}

// A tie goes away from zero for both signs: 0.125 becomes 0.13 and -0.125 becomes -0.13. The true
// quotient is rounded once: 1 / 8 at scale 0 is 0, while 5 / 10 is a tie and gives 1. An exact
// result is padded to the scale, as in 14.00.
TEST(Decimal, DivideRoundsHalfUpAtTheGivenScale)
{
    struct Row
    {
        const char *dividend;
        const char *divisor;
        int scale;
        const char *expected;
    };
    const Row rows[] = {
        { "0.125", "1", 2, "0.13" },
        { "-0.125", "1", 2, "-0.13" },
        { "0.124", "1", 2, "0.12" },
        { "-0.1249", "1", 2, "-0.12" },
        { "1", "3", 5, "0.33333" },
        { "2", "3", 5, "0.66667" },
        { "-2", "3", 5, "-0.66667" },
        { "2", "-3", 5, "-0.66667" },
        { "-2", "-3", 5, "0.66667" },
        { "1", "8", 0, "0" },
        { "5", "10", 0, "1" },
        { "1500", "1000", 0, "2" },
        { "1000", GRAMS_PER_DRAM_TEXT, 7, "564.3833897" },
        { "2250", GRAMS_PER_DRAM_TEXT, 7, "1269.8626268" },
        { "7", "0.5", 2, "14.00" },
    };
    for (const Row &row : rows) {
        EXPECT_EQ(str(dec(row.dividend).divide(dec(row.divisor), row.scale)), row.expected)
            << row.dividend << " / " << row.divisor;
    }
    // A zero divisor is refused even when it is written with decimals.
    EXPECT_THROW(dec("1").divide(dec("0.00"), 2), std::domain_error);
}

TEST(Decimal, ArithmeticAndScales)
{
    const Decimal product = dec("3").multiply(dec(GRAMS_PER_DRAM_TEXT));
    // Multiplying adds the scales, here 0 + 51, and rounds nothing.
    EXPECT_EQ(product.scale(), 51);
    EXPECT_EQ(str(product), "5.315535600000000027165469873580150306224822998046875");
    EXPECT_EQ(str(dec("1.5").add(dec("-0.25"))), "1.25");
    EXPECT_EQ(str(dec("1.5").subtract(dec("2"))), "-0.5");
    EXPECT_EQ(str(dec("2.345").setScale(2)), "2.35");
    EXPECT_EQ(str(dec("-2.345").setScale(2)), "-2.35");
    EXPECT_EQ(str(dec("2.5").setScale(4)), "2.5000");

    // compareTo() looks at the numeric value alone, whereas == also wants equal scales. 1.50 and
    // 1.5 are thus equal for the first and different for the second.
    EXPECT_EQ(dec("1.50").compareTo(dec("1.5")), 0);
    EXPECT_FALSE(dec("1.50") == dec("1.5"));
    EXPECT_TRUE(dec("1.50") == dec("1.50"));
    EXPECT_LT(dec("-3").compareTo(dec("0.001")), 0);
    EXPECT_GT(dec("10").compareTo(dec("9.999")), 0);
}

// The fraction is cut off towards zero, then the low 32 bits are read as a signed number.
// 4294967301 is 2 to the power of 32 plus 5 and gives 5; 3000000000.7 becomes 3000000000 -
// 4294967296 = -1294967296.
TEST(Decimal, IntValueTruncatesAndKeepsLow32Bits)
{
    struct Row
    {
        const char *value;
        int32_t expected;
    };
    const Row rows[] = {
        { "999.9", 999 },
        { "-1.9", -1 },
        { "0.9999", 0 },
        { "2147483647.5", 2147483647 },
        { "2147483648", std::numeric_limits<int32_t>::min() },
        { "4294967301", 5 },
        { "-4294967297", -1 },
        { "3000000000.7", -1294967296 },
        { "-2147483649", 2147483647 },
    };
    for (const Row &row : rows)
        EXPECT_EQ(dec(row.value).intValue(), row.expected) << row.value;
}

TEST(Decimal, ToDoubleIsCorrectlyRounded)
{
    const Decimal gramsPerDram = dec(GRAMS_PER_DRAM_TEXT);
    // GMP's truncating conversion would give 5.3155355999999996.
    EXPECT_TRUE(sameBits(Decimal(3).multiply(gramsPerDram).toDouble(), 5.3155356000000005));
    // Multiplying by 256 only shifts the binary exponent, so the product is itself a double and
    // must come back exactly.
    EXPECT_TRUE(sameBits(Decimal(256).multiply(gramsPerDram).toDouble(), 453.5923712));
    // A double turned into a decimal and back has to be the same bit for bit, down to the smallest
    // subnormal, 5e-324.
    for (const double value : { 0.1, 1.7718452, -999.9, 1e300, 5e-324, 123456789.123456789 })
        EXPECT_TRUE(sameBits(Decimal::fromDouble(value).toDouble(), value)) << value;
    // Values beyond the range of a double become infinity with their sign and do not throw.
    EXPECT_EQ(dec("1e400").toDouble(), INFINITY);
    EXPECT_EQ(dec("-1e400").toDouble(), -INFINITY);
    EXPECT_EQ(dec("0").toDouble(), 0.0);
}

// toPlainString() never uses an exponent, while toString() does for small values: 0.000001 stays
// as it is, but 0.00000015 becomes 1.5E-7. An exponent in the input is worked into the digits, so
// 1E3 has scale 0 and 125e-4 has scale 4.
TEST(Decimal, TextForms)
{
    struct Row
    {
        const char *input;
        const char *plain;
        const char *text;
        int scale;
    };
    const Row rows[] = {
        { "0", "0", "0", 0 },
        { "-12.340", "-12.340", "-12.340", 3 },
        { "+.5", "0.5", "0.5", 1 },
        { "7.", "7", "7", 0 },
        { "0.000001", "0.000001", "0.000001", 6 },
        { "0.00000015", "0.00000015", "1.5E-7", 8 },
        { "-0.0000001", "-0.0000001", "-1E-7", 7 },
        { "1.25E+3", "1250", "1250", 0 },
        { "1E3", "1000", "1000", 0 },
        { "125e-4", "0.0125", "0.0125", 4 },
    };
    for (const Row &row : rows) {
        const Decimal value = dec(row.input);
        EXPECT_EQ(value.toPlainString().toStdString(), row.plain) << row.input;
        EXPECT_EQ(value.toString().toStdString(), row.text) << row.input;
        EXPECT_EQ(value.scale(), row.scale) << row.input;
    }
    // The whole text must be a number: blanks, a comma, a suffix, a hex prefix or an exponent
    // without digits are all refused.
    for (const char *bad :
        { "", "-", ".", "1..2", "1e", "1e+", "e5", " 1", "1 ", "1,5", "0x10", "1f" })
        EXPECT_THROW(dec(bad), NumberFormatError) << '"' << bad << '"';
}
