/*
 * Passes position changes straight to the linked item and works out its texts on each call, so the
 * row keeps no copy that could go stale.
 */
#include "pages/LinkedItemRow.h"

#include "model/AppConstants.h"
#include "model/EntryDatedLinkItem.h"
#include "model/SimpleLookupA.h"

namespace quillmere {

LinkedItemRow::LinkedItemRow(DateTimeFormat dateFormat, std::shared_ptr<EntryDatedLinkItem> item)
    : m_dateFormat(std::move(dateFormat))
    , m_item(std::move(item))
{ }

std::optional<int32_t> LinkedItemRow::getPosition() const
{
    return m_item ? m_item->getPosition() : std::nullopt;
}

void LinkedItemRow::setPosition(std::optional<int32_t> position)
{
    if (m_item)
        m_item->setPosition(position);
}

QString LinkedItemRow::getLinkedName() const
{
    // Item, linked record and name may each be absent; any gap ends in an empty string.
    const auto linked = m_item ? m_item->getLinkedRecord() : nullptr;
    return linked ? linked->getName().value_or(QString()) : QString();
}

QString LinkedItemRow::getDateText() const
{
    // A missing item reads the same as a missing date.
    if (!m_item || !m_item->getDate())
        return AppConstants::translated(AppConstants::EMPTY_DATE);
    return m_dateFormat.format(*m_item->getDate());
}

} // namespace quillmere
