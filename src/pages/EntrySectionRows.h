#pragma once

#include "platform/base/Object.h"
#include "platform/ui/viewers/ViewerSorter.h"

#include <QString>

#include <memory>

namespace quillmere {

class EntryMeasureItem;
class Weight;

// A row of the entry's measure-item table: the item and the weight that
// shows it in the unit currently chosen. The row's class picks the details
// page: DetailedEntryRow for an item with a kind or a date, CountedEntryRow
// for any other.
class EntrySectionRow : public platform::Object
{
public:
    // The row class that fits the item.
    static std::shared_ptr<EntrySectionRow> rowFor(
        std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight);

    const std::shared_ptr<EntryMeasureItem> &getItem() const { return m_item; }
    // The kind's name, or the count for a counted row.
    virtual QString getItemText() const = 0;
    // The name of the member the item belongs to; empty without one.
    QString getMemberText() const;
    // "1 kg 500 g" or "3 lb 4 oz 14 dr"; empty without a weight.
    QString getWeightText() const;
    bool equals(const platform::Object *other) const override;

protected:
    EntrySectionRow(std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight);

private:
    std::shared_ptr<EntryMeasureItem> m_item;
    std::shared_ptr<const Weight> m_weight;
};

class DetailedEntryRow final : public EntrySectionRow
{
public:
    DetailedEntryRow(std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight)
        : EntrySectionRow(std::move(item), std::move(weight))
    { }
    QString getItemText() const override;
};

class CountedEntryRow final : public EntrySectionRow
{
public:
    CountedEntryRow(std::shared_ptr<EntryMeasureItem> item, std::shared_ptr<const Weight> weight)
        : EntrySectionRow(std::move(item), std::move(weight))
    { }
    QString getItemText() const override;
};

// Orders the rows by their item's sequence number; rows without one first.
class EntryRowSorter : public platform::ViewerSorter
{
public:
    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;
};

} // namespace quillmere
