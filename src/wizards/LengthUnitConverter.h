#pragma once

#include <QString>

#include <optional>

namespace quillmere {

// Converts the lengths that records keep in inches to and from the
// centimetres shown when the length preference is metric, with exact decimal
// arithmetic and the factor 2.54. The flag says which unit the user sees.
class LengthUnitConverter
{
public:
    explicit LengthUnitConverter(bool metric)
        : m_metric(metric)
    { }

    bool isMetric() const { return m_metric; }
    void setMetric(bool metric) { m_metric = metric; }

    // The inches at 10 places times 2.54, rounded half up to 2 places.
    static float toCentimetres(float inches);
    // The centimetres divided by 2.54 to 10 places, rounded half up.
    static float toInches(float centimetres);

    // The stored inches as the user sees them: centimetres with two decimals
    // when metric, the inches as stored otherwise; empty for none.
    QString shownText(const std::optional<float> &inches) const;
    // What a typed text stores: nothing for a blank or unreadable text, else
    // the number in inches (converted from centimetres when metric).
    std::optional<float> storedValue(const QString &text) const;

private:
    bool m_metric;
};

} // namespace quillmere
