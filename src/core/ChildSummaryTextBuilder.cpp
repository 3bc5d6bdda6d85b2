#include "core/ChildSummaryTextBuilder.h"

#include "model/DatedMeasureRecord.h"
#include "model/EntryLookupLinkItem.h"
#include "model/EntryMeasureItem.h"
#include "model/Weight.h"

#include <QStringList>

#include <cmath>

namespace quillmere {

namespace {

// Collects distinct texts in the order first met.
class DistinctTexts
{
public:
    void add(const QString &text)
    {
        if (!m_texts.contains(text))
            m_texts << text;
    }
    QString joined() const
    {
        return m_texts.join(QLatin1String(ChildSummaryTextBuilder::SEPARATOR));
    }

private:
    QStringList m_texts;
};

QString countText(double value)
{
    return QString::number(std::llround(value)) + QLatin1String(ChildSummaryTextBuilder::UNIT_TEXT);
}

ChildSummaryTextBuilder::Lines placeholder()
{
    const QString text = QLatin1String(ChildSummaryTextBuilder::PLACEHOLDER);
    return { text, text };
}

} // namespace

ChildSummaryTextBuilder::Lines ChildSummaryTextBuilder::build(
    const RecordList<DatedMeasureRecord> &items, bool metric)
{
    if (!items)
        return placeholder();
    DistinctTexts weights;
    DistinctTexts others;
    for (const auto &item : *items) {
        if (!item || !item->getValue())
            continue;
        if (item->getSmallNumber() == WEIGHT_CODE)
            weights.add(weightText(*item->getValue(), metric));
        else
            others.add(countText(*item->getValue()));
    }
    return { weights.joined(), others.joined() };
}

ChildSummaryTextBuilder::Lines ChildSummaryTextBuilder::build(
    const RecordList<EntryMeasureItem> &items, bool metric)
{
    if (!items)
        return placeholder();
    DistinctTexts weights;
    DistinctTexts others;
    for (const auto &item : *items) {
        if (!item)
            continue;
        if (item->getFirstMeasure())
            weights.add(weightText(*item->getFirstMeasure(), metric));
        else if (item->getNumber())
            others.add(countText(*item->getNumber()));
    }
    return { weights.joined(), others.joined() };
}

ChildSummaryTextBuilder::Lines ChildSummaryTextBuilder::build(
    const RecordList<EntryLookupLinkItem> &items, bool metric)
{
    (void)metric;
    if (!items)
        return placeholder();
    DistinctTexts others;
    for (const auto &item : *items)
        if (item && item->getAmount())
            others.add(countText(*item->getAmount()));
    return { QString(), others.joined() };
}

QString ChildSummaryTextBuilder::weightText(double grams, bool metric)
{
    const Weight weight(metric, grams);
    if (metric)
        return QStringLiteral("%1 kg %2 g").arg(weight.getLargeUnit()).arg(weight.getSmallUnit());
    return QStringLiteral("%1 lb %2 oz %3 dr")
        .arg(weight.getLargeUnit())
        .arg(weight.getSmallUnit())
        .arg(weight.getDrams());
}

} // namespace quillmere
