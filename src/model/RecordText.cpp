/*
 * Turns each kind of field value into text and gathers the pieces until text() joins them. Every
 * add overload ends in addText, which stores one "label=value" entry and returns the builder, so
 * calls can be chained and the fields appear in call order. Text values go in without quotes or
 * escaping, so the result is for reading and cannot be reliably parsed back.
 */
#include "model/RecordText.h"

#include <cmath>

namespace quillmere {

RecordText::RecordText(const char *className)
    : m_className(QString::fromLatin1(className))
{ }

QString RecordText::doubleText(double value)
{
    // NaN and the infinities are handled first because the code below would add ".0" to their
    // text. NaN also equals nothing, itself included, so the search could not match it.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Seventeen significant digits are enough to restore any finite double, so this is the upper
    // limit of the search.
    QString text = QString::number(value, 'g', 17);
    // The shortest text that reads back as the same double.
    for (int precision = 1; precision <= 17; ++precision) {
        const QString candidate = QString::number(value, 'g', precision);
        // For 2.5, precision 1 gives one digit, which does not read back as 2.5; precision 2 gives
        // "2.5" and ends the search.
        if (candidate.toDouble() == value) {
            text = candidate;
            break;
        }
    }
    // Marks whole numbers as floating point: 5 becomes "5.0", while "1e+20" is left alone.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

RecordText &RecordText::add(const char *label, const std::optional<QString> &value)
{
    return addText(label, value ? *value : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<int32_t> &value)
{
    return addText(label, value ? QString::number(*value) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<int16_t> &value)
{
    return addText(label, value ? QString::number(*value) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<bool> &value)
{
    return addText(
        label, value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<double> &value)
{
    return addText(label, value ? doubleText(*value) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<float> &value)
{
    // The digits are those of the widened double, so a float of 0.1 prints as 0.10000000149011612.
    return addText(label, value ? doubleText(double(*value)) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<QDateTime> &value)
{
    return addText(label, value ? value->toString(Qt::ISODateWithMs) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<QDate> &value)
{
    return addText(label, value ? value->toString(Qt::ISODate) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<QTime> &value)
{
    // This format stops at whole seconds, whereas the QDateTime overload keeps milliseconds.
    return addText(label, value ? value->toString(Qt::ISODate) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<QByteArray> &value)
{
    // Prints the size and not the content, so three bytes give "<3 bytes>".
    return addText(label, value ? QStringLiteral("<%1 bytes>").arg(value->size()) : nullText());
}

RecordText &RecordText::add(const char *label, const std::optional<QChar> &value)
{
    return addText(label, value ? QString(*value) : nullText());
}

RecordText &RecordText::add(const char *label, const platform::Object *value)
{
    return addText(label, value ? value->toString() : nullText());
}

QString RecordText::text() const
{
    return m_className + QLatin1Char('[') + m_fields.join(QLatin1String(", ")) + QLatin1Char(']');
}

RecordText &RecordText::addText(const char *label, const QString &text)
{
    m_fields << QString::fromLatin1(label) + QLatin1Char('=') + text;
    return *this;
}

} // namespace quillmere
