/*
 * Trims, compares and parses text by fixed rules that do not depend on the user's locale. The
 * comparisons return a difference of code units or of lengths, of which the sign gives the order.
 * Both parsers check the text themselves and throw NumberFormatError; the integer parser adds up
 * the digits, while the floating-point parser hands the checked text to the C library for
 * conversion.
 */
#include "platform/base/JavaText.h"

#include "platform/base/Errors.h"

#include <QChar>

#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

namespace quillmere::platform {

QString JavaText::trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // For text made only of blanks begin meets end here, and the result is empty.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

int JavaText::compare(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int difference = int(a.at(i).unicode()) - int(b.at(i).unicode());
        if (difference != 0)
            return difference;
    }
    // One text is the start of the other, so the shorter comes first: "ab" against "abc" gives -1.
    return int(a.size() - b.size());
}

int JavaText::compareToIgnoreCase(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t left = a.at(i).unicode();
        char16_t right = b.at(i).unicode();
        if (left == right)
            continue;
        left = QChar(left).toUpper().unicode();
        right = QChar(right).toUpper().unicode();
        if (left == right)
            continue;
        left = QChar(left).toLower().unicode();
        right = QChar(right).toLower().unicode();
        // The difference is that of the lower-case units: "_" (0x5F) against "A" is measured
        // against "a" (0x61) and gives -2, which places "_" before the letters.
        if (left != right)
            return int(left) - int(right);
    }
    return int(a.size() - b.size());
}

int32_t JavaText::parseInt(const QString &text)
{
    const auto fail = [&text]() {
        return NumberFormatError(QStringLiteral("For input string: \"%1\"").arg(text));
    };
    if (text.isEmpty())
        throw fail();
    qsizetype i = 0;
    bool negative = false;
    if (text.at(0) == u'-' || text.at(0) == u'+') {
        negative = text.at(0) == u'-';
        i = 1;
        if (text.size() == 1)
            throw fail();
    }
    // Accumulate negatively so that the minimum value fits.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        // Yields -1 for anything that is not a decimal digit, such as a blank or a second sign.
        const int digit = text.at(i).digitValue();
        if (digit < 0)
            throw fail();
        value = value * 10 + digit;
        // Tested after each digit, which also keeps value far inside the 64-bit range. The limit
        // for negative numbers is one higher: "-2147483648" passes and "2147483648" fails.
        if (value > limit)
            throw fail();
    }
    return static_cast<int32_t>(negative ? -value : value);
}

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isTypeSuffix(char16_t c)
{
    return c == u'f' || c == u'F' || c == u'd' || c == u'D';
}

} // namespace

double JavaText::parseDouble(const QString &text)
{
    const QString trimmed = trim(text);
    // Quotes the text as it was passed in, not the trimmed one.
    const auto fail = [&text]() {
        return NumberFormatError(text.isEmpty() || trim(text).isEmpty()
                ? QStringLiteral("empty String")
                : QStringLiteral("For input string: \"%1\"").arg(text));
    };
    const qsizetype n = trimmed.size();
    if (n == 0)
        throw fail();

    qsizetype i = 0;
    bool negative = false;
    if (trimmed.at(0) == u'+' || trimmed.at(0) == u'-') {
        negative = trimmed.at(0) == u'-';
        ++i;
    }
    // The two words match only in this exact spelling and take no type suffix; a sign before NaN
    // is accepted and has no effect.
    const QStringView rest = QStringView(trimmed).mid(i);
    if (rest == QLatin1String("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (rest == QLatin1String("Infinity"))
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();

    // Check the whole text against the grammar and copy the number part (no
    // type suffix) as ASCII for the C library, which then rounds correctly.
    std::string number = negative ? "-" : "";
    // Called only after the grammar check, when the range holds nothing but ASCII, so narrowing to
    // char loses nothing.
    const auto copy = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            number += char(trimmed.at(k).unicode());
    };
    const qsizetype start = i;
    const bool hex = n - i >= 2 && trimmed.at(i) == u'0'
        && (trimmed.at(i + 1) == u'x' || trimmed.at(i + 1) == u'X');
    if (hex)
        i += 2;
    // In hexadecimal, f and d count as digits here, so a type suffix can only follow the exponent.
    const auto isMantissaDigit = [hex](char16_t c) { return hex ? isHexDigit(c) : isDigit(c); };
    // Digits [. Digits] or . Digits, at least one digit.
    qsizetype mantissaDigits = 0;
    while (i < n && isMantissaDigit(trimmed.at(i).unicode())) {
        ++i;
        ++mantissaDigits;
    }
    // The point may stand first or last: ".5" and "5." pass, while "." fails for want of a digit.
    if (i < n && trimmed.at(i) == u'.') {
        ++i;
        while (i < n && isMantissaDigit(trimmed.at(i).unicode())) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        throw fail();
    // The exponent: required (p or P) in hexadecimal, optional (e or E) in decimal.
    const bool exponentMark = i < n
        && (hex ? (trimmed.at(i) == u'p' || trimmed.at(i) == u'P')
                : (trimmed.at(i) == u'e' || trimmed.at(i) == u'E'));
    if (hex && !exponentMark)
        throw fail();
    if (exponentMark) {
        ++i;
        if (i < n && (trimmed.at(i) == u'+' || trimmed.at(i) == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        // Exponent digits are decimal in both notations.
        while (i < n && isDigit(trimmed.at(i).unicode())) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            throw fail();
    }
    // Takes prefix, point and exponent along: "-0x1.8p1d" becomes "-0x1.8p1", that is -1.5 × 2 =
    // -3, and the suffix is skipped below.
    copy(start, i);
    if (i < n && isTypeSuffix(trimmed.at(i).unicode()))
        ++i;
    // Anything left over, such as the x in "1.5x", is refused.
    if (i != n)
        throw fail();

    // Created once and kept; with the C locale the decimal point is a dot whatever locale the
    // program runs in.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // Out of range gives an infinity or zero (with the sign), as wanted.
    return strtod_l(number.c_str(), nullptr, cLocale);
}

} // namespace quillmere::platform
