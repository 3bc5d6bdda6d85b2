#pragma once

#include "platform/base/Object.h"

#include <QString>

#include <memory>

namespace quillmere {

class EntryMeasureItem;
class Weight;

// A row of the entry's measure table for an item without a date: the name of
// the link record it belongs to, an empty date and its weight in the unit the
// shared Weight's metric flag chooses at the time the row is shown.
class MeasureItemRow : public platform::Object
{
public:
    MeasureItemRow(std::shared_ptr<EntryMeasureItem> element, std::shared_ptr<const Weight> weight);

    const std::shared_ptr<EntryMeasureItem> &getElement() const { return m_element; }
    // The name of the item's link record; empty without one.
    QString getRelatedText() const;
    virtual QString getDateText() const { return {}; }
    // "1 kg 500 g" or "3 lb 4 oz 14 dr"; empty without a weight.
    QString getWeightText() const;

private:
    std::shared_ptr<EntryMeasureItem> m_element;
    std::shared_ptr<const Weight> m_weight;
};

} // namespace quillmere
