#pragma once

#include "core/DateTimeFormat.h"
#include "pages/MeasureItemRow.h"

namespace quillmere {

// A row of the entry's measure table for an item with a date, which it shows
// in the row format it was given.
class FormattedItemRow : public MeasureItemRow
{
public:
    FormattedItemRow(std::shared_ptr<EntryMeasureItem> element,
        std::shared_ptr<const Weight> weight, DateTimeFormat rowFormat);

    // The item's date in the row format; the empty-date text without one.
    QString getDateText() const override;

private:
    DateTimeFormat m_rowFormat;
};

} // namespace quillmere
