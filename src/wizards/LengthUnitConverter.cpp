/*
 * Converts between stored inches and the text a user sees or types, going through decimals so that
 * the factor is exactly 2.54. shownText and storedValue choose the unit by the metric flag, while
 * the two static conversions ignore it.
 */
#include "wizards/LengthUnitConverter.h"

#include "platform/base/Decimal.h"
#include "platform/base/JavaText.h"

#include <cmath>

namespace quillmere {

namespace {

const platform::Decimal &centimetresPerInch()
{
    static const platform::Decimal factor = platform::Decimal::fromText(QStringLiteral("2.54"));
    return factor;
}

} // namespace

float LengthUnitConverter::toCentimetres(float inches)
{
    // Cutting to 10 places first drops most of the float's binary tail: 0.1 inch widens to
    // 0.10000000149, becomes 0.1000000015, and ends as 0.25 centimetres.
    const platform::Decimal exact = platform::Decimal::fromDouble(inches).setScale(10);
    return static_cast<float>(exact.multiply(centimetresPerInch()).setScale(2).toDouble());
}

float LengthUnitConverter::toInches(float centimetres)
{
    const platform::Decimal exact = platform::Decimal::fromDouble(centimetres);
    return static_cast<float>(exact.divide(centimetresPerInch(), 10).toDouble());
}

QString LengthUnitConverter::shownText(const std::optional<float> &inches) const
{
    if (!inches || !std::isfinite(*inches))
        return {};
    if (m_metric)
        return QString::number(toCentimetres(*inches), 'f', 2);
    // Seven significant digits keep the float's tail out of sight, so a stored 0.1 reads 0.1.
    return QString::number(double(*inches), 'g', 7);
}

std::optional<float> LengthUnitConverter::storedValue(const QString &text) const
{
    const QString trimmed = platform::JavaText::trim(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const float value = trimmed.toFloat(&ok);
    // The finite test is needed because toFloat accepts words such as inf and nan. Negative
    // lengths also store nothing, while zero is kept. When metric, 5.08 stores 2 inches.
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return m_metric ? toInches(value) : value;
}

} // namespace quillmere
