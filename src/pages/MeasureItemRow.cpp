/*
 * Works out the row's texts on each call from the item and the shared Weight, so a switched unit
 * appears once the row is asked again.
 */
#include "pages/MeasureItemRow.h"

#include "core/ChildSummaryTextBuilder.h"
#include "model/EntryMeasureItem.h"
#include "model/PositionedLinkRecord.h"
#include "model/Weight.h"

namespace quillmere {

MeasureItemRow::MeasureItemRow(
    std::shared_ptr<EntryMeasureItem> element, std::shared_ptr<const Weight> weight)
    : m_element(std::move(element))
    , m_weight(std::move(weight))
{ }

QString MeasureItemRow::getRelatedText() const
{
    if (!m_element || !m_element->getFirstLink())
        return {};
    return m_element->getFirstLink()->getName().value_or(QString());
}

QString MeasureItemRow::getWeightText() const
{
    // The measure must be present before it is dereferenced below.
    if (!m_element || !m_element->getFirstMeasure())
        return {};
    // Without a Weight the text is metric.
    const bool metric = !m_weight || m_weight->isMetric();
    return ChildSummaryTextBuilder::weightText(*m_element->getFirstMeasure(), metric);
}

} // namespace quillmere
