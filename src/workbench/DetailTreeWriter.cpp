/*
 * Builds the nodes of a detail tree and formats the values shown in them. The typed property(),
 * flag() and date() functions turn their value into text and pass it to the text overload of
 * property(), which drops empty values and adds the rest through add(). Dates and weights depend
 * on the pattern and unit fixed in the constructor, so their functions are not static. The other
 * functions need no writer state.
 */
#include "workbench/DetailTreeWriter.h"

#include "core/AppActivator.h"

#include <QLocale>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    return AppConstants::translated(text);
}

// Only the exact default unit text means metric. An absent text equals no string, so it selects
// the imperial unit, as does any other text.
bool isMetricUnit(const std::optional<QString> &unitText)
{
    return unitText == QString::fromLatin1(AppActivator::UNIT_DEFAULT);
}

} // namespace

DetailTreeWriter::DetailTreeWriter(const AppActivator &activator)
    : DetailTreeWriter(activator.getDatePattern(), isMetricUnit(activator.getFirstPreferenceText()))
{ }

// A missing pattern falls back to the default one. The weight's 0.0 is a placeholder that
// weightText() overwrites before reading.
DetailTreeWriter::DetailTreeWriter(std::optional<QString> datePattern, bool metric)
    : m_datePattern(datePattern.value_or(QString::fromLatin1(AppActivator::DATE_PATTERN_DEFAULT)))
    , m_weight(metric, 0.0)
{ }

DetailTreeWriter::Node DetailTreeWriter::root()
{
    return std::make_shared<CategoryNode>(nullptr, translated(AppConstants::DETAIL_ROOT_TEXT),
        QString::fromLatin1(AppConstants::DETAIL_TAG_ROOT), 0);
}

DetailTreeWriter::Node DetailTreeWriter::add(
    const Node &parent, const QString &text, const char *tag)
{
    // The link is made in both directions: the node is given its parent, and the parent gets the
    // child. The parent is dereferenced, so it must not be null.
    auto node = std::make_shared<CategoryNode>(parent, text, QString::fromLatin1(tag), 0);
    parent->addChild(node);
    return node;
}

DetailTreeWriter::Node DetailTreeWriter::count(
    const Node &parent, const Field &field, std::size_t count)
{
    // The number is filled in first; its digits hold no place marker, so the second arg() puts the
    // label in the remaining place. A count of 3 with the label "entries" gives "3 entries".
    return add(parent,
        translated(AppConstants::DETAIL_COUNT).arg(count).arg(translated(field.label)), field.tag);
}

void DetailTreeWriter::property(
    const Node &parent, const Field &field, const std::optional<QString> &value)
{
    // Label and value are replaced in a single arg() call, so a value that itself contains "%1" is
    // shown as written.
    if (value && !value->isEmpty())
        add(parent, translated(AppConstants::DETAIL_PROPERTY).arg(translated(field.label), *value),
            field.tag);
}

void DetailTreeWriter::property(
    const Node &parent, const Field &field, const std::optional<int32_t> &value)
{
    // Wrapping the text in an optional leads to the text overload, which adds the node. A 0 is
    // present and is shown as "0".
    if (value)
        property(parent, field, std::optional(QString::number(*value)));
}

void DetailTreeWriter::property(
    const Node &parent, const Field &field, const std::optional<double> &value)
{
    // QString::number() writes six significant digits by default: 1234.5678 becomes "1234.57".
    if (value)
        property(parent, field, std::optional(QString::number(*value)));
}

// This overload is needed because an optional float converts equally well to an optional double or
// int32_t, which would make the call ambiguous.
void DetailTreeWriter::property(
    const Node &parent, const Field &field, const std::optional<float> &value)
{
    if (value)
        property(parent, field, std::optional(QString::number(*value)));
}

void DetailTreeWriter::flag(
    const Node &parent, const Field &field, const std::optional<bool> &value)
{
    // A false flag and an absent one look the same in the tree: neither has a node.
    if (value.value_or(false))
        property(parent, field, std::optional(translated(AppConstants::DETAIL_YES)));
}

void DetailTreeWriter::date(
    const Node &parent, const Field &field, const std::optional<QDateTime> &value) const
{
    if (value && value->isValid())
        property(parent, field, std::optional(dateText(*value)));
}

QString DetailTreeWriter::dateText(const QDateTime &value) const
{
    // The conversion to local time comes before the date is taken, as it can change the day: 23:30
    // UTC on 31 December is 1 January one hour further east.
    return QLocale().toString(value.toLocalTime().date(), m_datePattern);
}

QString DetailTreeWriter::dateAndTimeText(
    const QDateTime &date, const std::optional<QDateTime> &timeOfDay) const
{
    QString text = dateText(date);
    if (timeOfDay && timeOfDay->isValid()) {
        // Only the time part of the second value counts; its date is ignored. The hour is not
        // padded but the minute is, so five past nine is written with "9" and "05".
        const QTime time = timeOfDay->toLocalTime().time();
        text += QLatin1String(AppConstants::DETAIL_TIME_SEPARATOR) + QString::number(time.hour())
            + QLatin1String(AppConstants::DETAIL_MINUTE_SEPARATOR)
            + QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    }
    return text;
}

QString DetailTreeWriter::nameOrUnnamed(const std::optional<QString> &name)
{
    // Unlike value_or(), this also replaces a name that is present but empty.
    return name && !name->isEmpty() ? *name : translated(AppConstants::DETAIL_UNNAMED);
}

QString DetailTreeWriter::weighedText(
    const std::optional<QString> &name, const std::optional<double> &grams) const
{
    QString text = nameOrUnnamed(name);
    // Tests for presence, not for zero, so a weight of 0 grams is written too.
    if (grams)
        text += weightText(*grams);
    return text;
}

QString DetailTreeWriter::weightText(double grams) const
{
    // The shared weight must be set before its units are read below. It changes even in this const
    // function, so one writer must not format weights on two threads at once.
    m_weight.setGrams(grams);
    const QString large = QString::number(m_weight.getLargeUnit());
    const QString small = QString::number(m_weight.getSmallUnit());
    if (m_weight.isMetric())
        return QLatin1String(AppConstants::DETAIL_WEIGHT_OPEN) + large
            + QLatin1String(AppConstants::DETAIL_KILOGRAMS) + small
            + QLatin1String(AppConstants::DETAIL_GRAMS_CLOSE);
    QString text = QLatin1String(AppConstants::DETAIL_WEIGHT_OPEN) + large
        + QLatin1String(AppConstants::DETAIL_POUNDS) + small
        + QLatin1String(AppConstants::DETAIL_OUNCES);
    // Pounds and ounces are written even when they are 0, drams only when there are some.
    if (const int32_t drams = m_weight.getDrams(); drams != 0)
        text += QLatin1String(AppConstants::DETAIL_DRAMS_SEPARATOR) + QString::number(drams)
            + QLatin1String(AppConstants::DETAIL_DRAMS);
    return text + QLatin1String(AppConstants::DETAIL_IMPERIAL_CLOSE);
}

} // namespace quillmere
