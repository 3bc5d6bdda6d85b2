/*
 * Pins down how JavaText reads numbers, trims and compares text, so that the results agree with
 * Java's own rules. Tables of accepted and refused spellings drive the number tests, and a refusal
 * has to arrive as NumberFormatError. The two parsers differ on purpose in what they accept:
 * parseDouble ignores surrounding blanks but takes ASCII digits only, parseInt takes other Unicode
 * digits but no blanks.
 */
#include "platform/base/JavaText.h"
#include "platform/base/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using quillmere::platform::JavaText;
using quillmere::platform::NumberFormatError;

TEST(JavaText, ParseDoubleAcceptsTheJavaGrammar)
{
    struct Row
    {
        const char16_t *text;
        double expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A type suffix is accepted but does not narrow the value: "1.1f" gives the double 1.1.
    // Hexadecimal text carries a power of two, so "0X1.8P1" is 1.5 × 2 = 3. Too large a number
    // becomes infinity, too small a one becomes zero and keeps its sign.
    const Row rows[] = {
        { u"1", 1.0 },
        { u"  -1.5  ", -1.5 },
        { u"\t\n3\u0001", 3.0 },
        { u"+.5", 0.5 },
        { u"1.", 1.0 },
        { u"1e3", 1000.0 },
        { u"1E-3", 0.001 },
        { u"2.5e+2", 250.0 },
        { u"1.1f", 1.1 },
        { u"2D", 2.0 },
        { u"7d", 7.0 },
        { u"+Infinity", inf },
        { u"-Infinity", -inf },
        { u"0x1p3", 8.0 },
        { u"0X1.8P1", 3.0 },
        { u"0x.8p1", 1.0 },
        { u"-0x1p-1F", -0.5 },
        { u"1e400", inf },
        { u"-1e-400", -0.0 },
        { u"0.1000000000000000055511151231257827021181583404541015625", 0.1 },
        { u"5.3155356000000000271654698735801503062248229980468750", 5.3155356000000005 },
    };
    for (const Row &row : rows) {
        const QString text = QString::fromUtf16(row.text);
        const double value = JavaText::parseDouble(text);
        // Compares the bits, because == would take 0.0 for -0.0 and hide a lost sign. NaN is
        // checked separately below, as it has no single bit pattern.
        EXPECT_EQ(std::memcmp(&value, &row.expected, sizeof value), 0)
            << text.toStdString() << " gave " << value;
    }
    EXPECT_TRUE(std::isnan(JavaText::parseDouble(QStringLiteral("NaN"))));
    EXPECT_TRUE(std::isnan(JavaText::parseDouble(QStringLiteral(" -NaN "))));
}

TEST(JavaText, ParseDoubleRejectsOtherText)
{
    // A hexadecimal number needs its "p" exponent, the words NaN and Infinity are case-sensitive
    // and take no suffix, and blanks above U+0020 are not trimmed.
    const char16_t *const rows[] = {
        u"",
        u"   ",
        u"abc",
        u"1e",
        u"e1",
        u".",
        u"+",
        u"-.e1",
        u"1.5ff",
        u"0x1",
        u"0x1.8",
        u"0xp1",
        u"NaNd",
        u"nan",
        u"infinity",
        u"Infinityx",
        u"1,5",
        u"1 2",
        u"1_0",
        u"\u0661",
        u"\u00a01",
        u"1\u2003",
        u"1e5.0",
    };
    for (const char16_t *row : rows) {
        const QString text = QString::fromUtf16(row);
        EXPECT_THROW(JavaText::parseDouble(text), NumberFormatError) << text.toStdString();
    }
}

TEST(JavaText, ParseIntRangeAndDigits)
{
    EXPECT_EQ(
        JavaText::parseInt(QStringLiteral("-2147483648")), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(
        JavaText::parseInt(QStringLiteral("+2147483647")), std::numeric_limits<int32_t>::max());
    // Digits count by their Unicode value: 1 × 10 + 2 = 12.
    EXPECT_EQ(JavaText::parseInt(QString::fromUtf16(u"\u0661\u0662")), 12);
    // Numbers one beyond either limit are refused instead of wrapping around.
    for (const char *bad : { "", "-", "+", "2147483648", "-2147483649", " 1", "1 ", "1.0", "0x1" })
        EXPECT_THROW(JavaText::parseInt(QString::fromLatin1(bad)), NumberFormatError) << bad;
}

TEST(JavaText, TrimAndIgnoreCaseComparison)
{
    // The null character is added separately because it would end the literal for fromUtf16.
    const QString padded = QChar(0) + QString::fromUtf16(u"\t a b \u0020\u001f");
    EXPECT_EQ(JavaText::trim(padded), QStringLiteral("a b"));
    // Only code units up to U+0020 are stripped.
    EXPECT_EQ(
        JavaText::trim(QString::fromUtf16(u"\u00a0x\u2003")), QString::fromUtf16(u"\u00a0x\u2003"));

    EXPECT_EQ(JavaText::compareToIgnoreCase(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(JavaText::compareToIgnoreCase(QStringLiteral("ab"), QStringLiteral("ABC")), 0);
    // Underscore lies between the upper and the lower letters: compared as lower case.
    EXPECT_GT(JavaText::compareToIgnoreCase(QStringLiteral("A"), QStringLiteral("_")), 0);
    // By code unit "_" (95) follows "A" (65), but precedes "a" (97), so the two comparisons order
    // this pair in opposite ways.
    EXPECT_GT(JavaText::compare(QStringLiteral("_"), QStringLiteral("A")), 0);
    EXPECT_LT(JavaText::compare(QStringLiteral("Z"), QStringLiteral("a")), 0);
}
