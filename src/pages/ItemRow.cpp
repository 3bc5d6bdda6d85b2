/*
 * Reads the texts from the link record on each call, so a row shows later edits to the record
 * without being rebuilt.
 */
#include "pages/ItemRow.h"

#include "model/PositionedLinkRecord.h"

namespace quillmere {

ItemRow::ItemRow(std::shared_ptr<PositionedLinkRecord> item, DateTimeFormat format)
    : m_item(std::move(item))
    , m_format(std::move(format))
{ }

QString ItemRow::getNameText() const
{
    // A row without a record gives empty text here and for both dates.
    return m_item ? m_item->getName().value_or(QString()) : QString();
}

QString ItemRow::getFirstDateText() const
{
    return m_item && m_item->getFirstDate() ? m_format.format(*m_item->getFirstDate()) : QString();
}

QString ItemRow::getSecondDateText() const
{
    return m_item && m_item->getSecondDate() ? m_format.format(*m_item->getSecondDate())
                                             : QString();
}

} // namespace quillmere
