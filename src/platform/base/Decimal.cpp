/*
 * Exact decimal arithmetic on a GMP integer and a scale, the number of digits after the point:
 * 12.50 is 1250 with scale 2. Sums, differences and products are exact, while divide and setScale
 * round half up to the scale asked for. Operations return a new Decimal, and checkedScale keeps
 * the scale from going negative.
 */
#include "platform/base/Decimal.h"

#include "platform/base/Errors.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdexcept>
#include <string>

namespace quillmere::platform {

namespace {

// The exponent must not be negative: the cast would turn it into a huge power.
mpz_class powerOfTen(int32_t exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

// Scales up exactly: value × 10^(to - from), to >= from.
mpz_class rescaled(const mpz_class &value, int32_t from, int32_t to)
{
    if (to == from)
        return value;
    return value * powerOfTen(to - from);
}

// numerator / denominator rounded half up (ties away from zero).
mpz_class divideHalfUp(const mpz_class &numerator, const mpz_class &denominator)
{
    mpz_class quotient;
    mpz_class remainder;
    // Truncates towards zero. For -7 / 2 this gives -3 with remainder -1; twice the remainder
    // reaches the denominator and the signs differ, so the result is -4.
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
        denominator.get_mpz_t());
    if (sgn(remainder) != 0) {
        const mpz_class twice = abs(remainder) * 2;
        if (cmp(twice, abs(denominator)) >= 0) {
            // The remainder has the numerator's sign; the quotient moves away from zero.
            if ((sgn(numerator) < 0) != (sgn(denominator) < 0))
                quotient -= 1;
            else
                quotient += 1;
        }
    }
    return quotient;
}

// Takes 64 bits so that callers can add or negate scales first without overflow.
int32_t checkedScale(int64_t scale)
{
    if (scale < 0 || scale > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("decimal scale out of range");
    return static_cast<int32_t>(scale);
}

locale_t cLocale()
{
    // Created once and kept for the life of the program.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

} // namespace

Decimal::Decimal() = default;

Decimal::Decimal(mpz_class unscaled, int32_t scale)
    : m_unscaled(std::move(unscaled))
    , m_scale(checkedScale(scale))
{ }

Decimal::Decimal(int64_t value)
    : m_unscaled(static_cast<long>(value))
{
    static_assert(sizeof(long) == sizeof(int64_t), "mpz_class needs a 64-bit long here");
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw NumberFormatError(QStringLiteral("Infinite or NaN"));
    // Zero has to leave here: its mantissa has no set bit, so the loop that looks for an odd one
    // would not end. Negative zero becomes plain zero.
    if (value == 0.0)
        return Decimal();
    // value = mantissa × 2^exponent with an odd integer mantissa.
    int exponent = 0;
    // The fraction lies in [0.5, 1), and a double has at most 53 significant bits, so multiplying
    // by 2^53 gives an exact integer.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // For 0.75 the mantissa is shifted down to 3 and the exponent rises from -53 to -2.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    mpz_class unscaled(static_cast<long>(mantissa));
    int32_t scale = 0;
    if (exponent > 0) {
        unscaled <<= exponent;
    } else if (exponent < 0) {
        // 2^-k = 5^k / 10^k
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-exponent));
        // Continuing with 0.75: 3 × 5^2 = 75 with scale 2. The result is the exact binary value,
        // so 0.1 yields 55 decimal places and not 1 with scale 1.
        unscaled *= five;
        scale = -exponent;
    }
    if (value < 0)
        unscaled = -unscaled;
    return Decimal(std::move(unscaled), scale);
}

Decimal Decimal::fromText(const QString &text)
{
    const auto fail = [&text]() {
        return NumberFormatError(QStringLiteral("Not a decimal number: \"%1\"").arg(text));
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    std::string digits;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        // A plus sign is accepted but not copied, because GMP's text reader rejects it.
        if (text.at(i) == u'-')
            digits += '-';
        ++i;
    }
    bool anyDigit = false;
    int64_t fractionDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            digits += char(c);
            anyDigit = true;
            if (point)
                ++fractionDigits;
        } else if (c == u'.' && !point) {
            // The point is only noted, not copied. "5." and ".5" are both valid; a lone "." fails
            // for want of a digit.
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        throw fail();
    int64_t exponent = 0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        bool negative = false;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            negative = text.at(i) == u'-';
            ++i;
        }
        if (i == n)
            throw fail();
        for (; i < n; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                throw fail();
            exponent = exponent * 10 + (c - u'0');
            // Tested after each digit, so a long exponent fails before the 64-bit value can
            // overflow.
            if (exponent > std::numeric_limits<int32_t>::max())
                throw fail();
        }
        if (negative)
            exponent = -exponent;
    }
    // Catches whatever stopped the digit loop without being an exponent, such as the second point
    // in "1.2.3" or a trailing space.
    if (i != n)
        throw fail();
    mpz_class unscaled(digits, 10);
    // "1.5e-3" has digits 15, one fraction digit and exponent -3: scale 4, that is 0.0015. "1.5e3"
    // gives scale -2, which the next step turns into 1500 with scale 0.
    int64_t scale = fractionDigits - exponent;
    if (scale < 0) {
        unscaled *= powerOfTen(checkedScale(-scale));
        scale = 0;
    }
    if (scale > std::numeric_limits<int32_t>::max())
        throw fail();
    return Decimal(std::move(unscaled), static_cast<int32_t>(scale));
}

int Decimal::signum() const
{
    return sgn(m_unscaled);
}

Decimal Decimal::add(const Decimal &other) const
{
    // The larger scale is kept, so no digit is lost: 1.5 + 0.25 becomes 150 + 25 = 175 with scale
    // 2.
    const int32_t scale = std::max(m_scale, other.m_scale);
    return Decimal(
        rescaled(m_unscaled, m_scale, scale) + rescaled(other.m_unscaled, other.m_scale, scale),
        scale);
}

Decimal Decimal::subtract(const Decimal &other) const
{
    const int32_t scale = std::max(m_scale, other.m_scale);
    return Decimal(
        rescaled(m_unscaled, m_scale, scale) - rescaled(other.m_unscaled, other.m_scale, scale),
        scale);
}

Decimal Decimal::multiply(const Decimal &other) const
{
    // The scales add up: 1.5 × 0.25 is 15 × 25 = 375 with scale 3, or 0.375.
    return Decimal(
        m_unscaled * other.m_unscaled, checkedScale(int64_t(m_scale) + int64_t(other.m_scale)));
}

Decimal Decimal::divide(const Decimal &divisor, int32_t scale) const
{
    if (sgn(divisor.m_unscaled) == 0)
        throw std::domain_error("division by zero");
    checkedScale(scale);
    // this / divisor × 10^scale = (u1 × 10^(scale - s1 + s2)) / u2
    const int64_t shift = int64_t(scale) - m_scale + divisor.m_scale;
    // Scaling before the one division means rounding happens once. 1 / 3 at scale 2 is 100 / 3,
    // giving 0.33. A negative shift enlarges the denominator instead: 1.2345 / 2 at scale 2 is
    // 12345 / 200, giving 0.62.
    mpz_class numerator = m_unscaled;
    mpz_class denominator = divisor.m_unscaled;
    if (shift >= 0)
        numerator *= powerOfTen(checkedScale(shift));
    else
        denominator *= powerOfTen(checkedScale(-shift));
    return Decimal(divideHalfUp(numerator, denominator), scale);
}

Decimal Decimal::setScale(int32_t scale) const
{
    checkedScale(scale);
    // Raising the scale only appends zeros; lowering it rounds, so 2.345 at scale 2 becomes 2.35.
    if (scale >= m_scale)
        return Decimal(rescaled(m_unscaled, m_scale, scale), scale);
    return Decimal(divideHalfUp(m_unscaled, powerOfTen(m_scale - scale)), scale);
}

int32_t Decimal::intValue() const
{
    mpz_class integer;
    // Drops the fraction towards zero: -1.9 gives -1.
    mpz_tdiv_q(integer.get_mpz_t(), m_unscaled.get_mpz_t(), powerOfTen(m_scale).get_mpz_t());
    // The floor remainder modulo 2^32 is the two's complement pattern of the low bits.
    mpz_class low;
    // Values beyond 32 bits wrap instead of failing: 4294967297 gives 1.
    mpz_fdiv_r_2exp(low.get_mpz_t(), integer.get_mpz_t(), 32);
    return static_cast<int32_t>(static_cast<uint32_t>(mpz_get_ui(low.get_mpz_t())));
}

double Decimal::toDouble() const
{
    // GMP's own conversions truncate; the C library's reading of the exact
    // text rounds to nearest. The text has no decimal point, so only the
    // exponent form matters, and it is read in the C locale regardless.
    const std::string text = m_unscaled.get_str(10) + "e-" + std::to_string(m_scale);
    return strtod_l(text.c_str(), nullptr, cLocale());
}

QString Decimal::toPlainString() const
{
    std::string digits = mpz_class(abs(m_unscaled)).get_str(10);
    if (m_scale > 0) {
        // Pads so that a digit is left before the point: 5 with scale 3 becomes 0005 and then
        // 0.005.
        if (digits.size() <= size_t(m_scale))
            digits.insert(0, size_t(m_scale) - digits.size() + 1, '0');
        digits.insert(digits.size() - size_t(m_scale), 1, '.');
    }
    // The sign goes in last, as the positions above count digits only.
    if (sgn(m_unscaled) < 0)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

QString Decimal::toString() const
{
    const std::string digits = mpz_class(abs(m_unscaled)).get_str(10);
    // The exponent of the first digit in scientific form. 5 with scale 6 gives -6 and prints as
    // 0.000005; 123 with scale 10 gives -8 and prints as 1.23E-8.
    const int64_t adjusted = -int64_t(m_scale) + int64_t(digits.size()) - 1;
    if (adjusted >= -6)
        return toPlainString();
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    text += "E" + std::to_string(adjusted);
    if (sgn(m_unscaled) < 0)
        text.insert(0, 1, '-');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

int Decimal::compareTo(const Decimal &other) const
{
    const int32_t scale = std::max(m_scale, other.m_scale);
    const int result = cmp(
        rescaled(m_unscaled, m_scale, scale), rescaled(other.m_unscaled, other.m_scale, scale));
    // GMP promises only the sign of its result, which is reduced here to -1, 0 or 1.
    return (result > 0) - (result < 0);
}

bool Decimal::operator==(const Decimal &other) const
{
    // Stricter than compareTo: 1.0 and 1.00 compare as 0 there but are not equal here, since their
    // scales differ.
    return m_scale == other.m_scale && m_unscaled == other.m_unscaled;
}

} // namespace quillmere::platform
