#pragma once

#include <QString>

#include <gmpxx.h>

#include <cstdint>

namespace quillmere::platform {

// An exact decimal number: an arbitrary-precision unscaled integer and a scale
// (the number of digits after the decimal point), value = unscaled × 10^-scale.
// The scale is never negative. Arithmetic is exact except where a division
// names the scale of its result; there ties are rounded away from zero
// (half up). Two values with the same number but different scales are equal
// by compareTo, not by ==.
class Decimal
{
public:
    // Zero with scale 0.
    Decimal();
    Decimal(mpz_class unscaled, int32_t scale);
    // An integer with scale 0.
    explicit Decimal(int64_t value);

    // The exact value of the double, every binary digit kept, with the
    // smallest scale that holds it: 0.1 gives 55 places. NumberFormatError
    // for NaN and infinities.
    static Decimal fromDouble(double value);

    // Decimal text: optional sign, digits with an optional point, an optional
    // exponent (e or E, optional sign, digits). The scale follows the digits
    // written: "1.50" has scale 2. A negative resulting scale is normalised to
    // 0 ("1E+3" is 1000). NumberFormatError otherwise.
    static Decimal fromText(const QString &text);

    const mpz_class &unscaledValue() const { return m_unscaled; }
    int32_t scale() const { return m_scale; }
    int signum() const;

    Decimal add(const Decimal &other) const;
    Decimal subtract(const Decimal &other) const;
    // Exact; the scale is the sum of both scales.
    Decimal multiply(const Decimal &other) const;
    // The quotient at the given scale, rounded half up. std::domain_error when
    // the divisor is zero.
    Decimal divide(const Decimal &divisor, int32_t scale) const;
    // The same number at another scale, rounded half up when digits are dropped.
    Decimal setScale(int32_t scale) const;

    // The integer part (truncated toward zero) as a 32-bit integer made of its
    // low 32 bits, as a narrowing of a larger integer does.
    int32_t intValue() const;
    // The nearest double (ties to even), infinity beyond the double range.
    double toDouble() const;

    // The digits with a decimal point, never an exponent: "0.00001".
    QString toPlainString() const;
    // Plain form for ordinary magnitudes, scientific form ("1.5E-7") when the
    // number's adjusted exponent is below -6, as the stored texts were written.
    QString toString() const;

    // Numeric order: negative, zero or positive; the scale does not matter.
    int compareTo(const Decimal &other) const;
    // The same unscaled value and the same scale.
    bool operator==(const Decimal &other) const;

private:
    mpz_class m_unscaled;
    int32_t m_scale = 0;
};

} // namespace quillmere::platform
