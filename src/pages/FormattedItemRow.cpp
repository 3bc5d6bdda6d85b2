#include "pages/FormattedItemRow.h"

#include "model/AppConstants.h"
#include "model/EntryMeasureItem.h"

namespace quillmere {

FormattedItemRow::FormattedItemRow(std::shared_ptr<EntryMeasureItem> element,
    std::shared_ptr<const Weight> weight, DateTimeFormat rowFormat)
    : MeasureItemRow(std::move(element), std::move(weight))
    , m_rowFormat(std::move(rowFormat))
{ }

QString FormattedItemRow::getDateText() const
{
    const auto &element = getElement();
    if (!element || !element->getDate())
        return AppConstants::translated(AppConstants::EMPTY_DATE);
    return m_rowFormat.format(*element->getDate());
}

} // namespace quillmere
