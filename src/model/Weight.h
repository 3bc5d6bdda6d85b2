#pragma once

#include "platform/base/Decimal.h"
#include "platform/base/Object.h"

#include <cstdint>
#include <optional>

namespace quillmere {

// A weight as the user enters and reads it: kilograms and grams (metric) or
// pounds, ounces and drams (imperial). The amount is held in grams as an exact
// decimal; the metric flag only chooses what the large and small unit getters
// return. Records keep weights as grams in a double; the user interface makes
// a Weight to show or read a weight field. Equality is identity.
class Weight : public platform::Object
{
public:
    // The exact value of the double nearest 1.7718452, 51 decimal places.
    static const platform::Decimal &GRAMS_PER_DRAM();

    // `grams` is taken exactly; NumberFormatError for NaN or an infinity.
    Weight(bool metric, double grams);

    // The double nearest the amount.
    double getGrams() const;
    // Kilograms when metric, pounds otherwise; 0 for amounts below one gram.
    int32_t getLargeUnit() const;
    // Grams left after whole kilograms when metric, ounces otherwise.
    int32_t getSmallUnit() const;
    // Drams left after whole ounces, whatever the flag says.
    int32_t getDrams() const;

    bool isMetric() const { return m_metric; }
    void setMetric(bool metric) { m_metric = metric; }

    // kilograms × 1000 + grams, in wrapping 32-bit arithmetic.
    void setMetricAmount(int32_t kilograms, int32_t grams);
    // (pounds × 256 + ounces × 16 + drams) drams, the sum in wrapping 32-bit
    // arithmetic, times GRAMS_PER_DRAM exactly.
    void setImperialAmount(int32_t pounds, int32_t ounces, int32_t drams);
    // The exact value of the double; absent means zero.
    void setGrams(std::optional<double> grams);

    const platform::Decimal &amount() const { return m_grams; }

private:
    // The integer part of the amount (low 32 bits).
    int32_t wholeGrams() const;
    // The integer part of the amount in drams, the quotient rounded to 7 places.
    int32_t wholeDrams() const;

    platform::Decimal m_grams;
    bool m_metric;
};

} // namespace quillmere
