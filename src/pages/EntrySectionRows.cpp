/*
 * Turns measure items into table rows and sorts them. The item's content decides the row class
 * once, when the row is made, and the texts are read from the item at each call. Rows share one
 * weight object, from which they take only the unit, so a unit switch shows up the next time a
 * text is asked for.
 */
#include "pages/EntrySectionRows.h"

#include "model/EntryMeasureItem.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedLinkRecord.h"
#include "model/Weight.h"

#include <QCoreApplication>

namespace quillmere {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("quillmere::EntrySectionRow", text);
}

} // namespace

std::shared_ptr<EntrySectionRow> EntrySectionRow::rowFor(
    std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight)
{
    // The class stays as chosen here: an item that later gains its first date needs a new row from
    // this method. A null item gives a counted row with empty texts.
    if (item && (item->getSecondLink() || item->getDate()))
        return std::make_shared<DetailedEntryRow>(std::move(item), std::move(weight));
    return std::make_shared<CountedEntryRow>(std::move(item), std::move(weight));
}

EntrySectionRow::EntrySectionRow(
    std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight)
    : m_item(std::move(item))
    , m_weight(std::move(weight))
{ }

bool EntrySectionRow::equals(const platform::Object *other) const
{
    // Two rows are equal when they hold the same item object, so a rebuilt row still matches the
    // old one, even across the two row classes.
    const auto *row = dynamic_cast<const EntrySectionRow *>(other);
    return row && row->m_item == m_item;
}

QString EntrySectionRow::getMemberText() const
{
    const auto &member = m_item ? m_item->getFirstLink() : nullptr;
    return member ? member->getName().value_or(QString()) : QString();
}

QString EntrySectionRow::getWeightText() const
{
    if (!m_item || !m_item->getFirstMeasure() || !m_weight)
        return {};
    // A fresh Weight converts this item's measure, leaving the shared one untouched.
    Weight weight(m_weight->isMetric(), *m_item->getFirstMeasure());
    if (weight.isMetric())
        return tr("%1 kg %2 g").arg(weight.getLargeUnit()).arg(weight.getSmallUnit());
    return tr("%1 lb %2 oz %3 dr")
        .arg(weight.getLargeUnit())
        .arg(weight.getSmallUnit())
        .arg(weight.getDrams());
}

QString DetailedEntryRow::getItemText() const
{
    const auto &kind = getItem()->getSecondLink();
    return kind ? kind->getName().value_or(QString()) : QString();
}

QString CountedEntryRow::getItemText() const
{
    const auto &count = getItem()->getNumber();
    return count ? tr("%1 ×").arg(*count) : QString();
}

int EntryRowSorter::compare(const platform::StructuredViewer *, const platform::ObjectPtr &e1,
    const platform::ObjectPtr &e2) const
{
    const auto sequence = [](const platform::ObjectPtr &element) -> std::optional<int32_t> {
        const auto row = std::dynamic_pointer_cast<EntrySectionRow>(element);
        return row && row->getItem() ? row->getItem()->getSequence() : std::nullopt;
    };
    const std::optional<int32_t> a = sequence(e1);
    const std::optional<int32_t> b = sequence(e2);
    // Also true when both lack a number, since two empty optionals compare equal.
    if (a == b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    // Rows numbered 5, none and 2 sort as none, 2, 5.
    return *a < *b ? -1 : 1;
}

} // namespace quillmere
