#pragma once

#include "model/AppConstants.h"
#include "model/CategoryNode.h"
#include "model/IEntity.h"
#include "model/Weight.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class AppActivator;

// Makes the nodes of one detail tree and writes their texts: numbers as plain
// decimals, dates in the date pattern of the preferences and weights in the
// unit that the weight preference selects, both read when the writer is made.
// A property without a value gets no node.
class DetailTreeWriter
{
public:
    explicit DetailTreeWriter(const AppActivator &activator);
    DetailTreeWriter(std::optional<QString> datePattern, bool metric);

    using Node = std::shared_ptr<CategoryNode>;
    using Field = AppConstants::DetailField;

    static Node root();
    // A node with the text under the parent.
    static Node add(const Node &parent, const QString &text, const char *tag);
    // "N label"; always added.
    static Node count(const Node &parent, const Field &field, std::size_t count);

    // "label: value" when the value is present and not empty.
    static void property(
        const Node &parent, const Field &field, const std::optional<QString> &value);
    static void property(
        const Node &parent, const Field &field, const std::optional<int32_t> &value);
    static void property(
        const Node &parent, const Field &field, const std::optional<double> &value);
    static void property(const Node &parent, const Field &field, const std::optional<float> &value);
    // Only a set flag gets a node.
    static void flag(const Node &parent, const Field &field, const std::optional<bool> &value);
    void date(const Node &parent, const Field &field, const std::optional<QDateTime> &value) const;

    // The name of a referenced record, when it is there and has one.
    template<typename Record>
    static std::optional<QString> nameOf(const std::shared_ptr<Record> &record)
    {
        return record ? record->getName() : std::nullopt;
    }

    // The name, or the text that stands for a missing one.
    static QString nameOrUnnamed(const std::optional<QString> &name);

    // The count node of a list, and below it each item through addItem(countNode, item).
    template<typename Item, typename AddItem>
    static void walk(const Node &parent, const Field &field, const RecordList<Item> &items,
        const AddItem &addItem)
    {
        const std::size_t size = items ? items->size() : 0;
        const Node countNode = count(parent, field, size);
        if (size < 1)
            return;
        for (const auto &item : *items)
            addItem(countNode, *item);
    }

    bool isMetric() const { return m_weight.isMetric(); }
    // The date in the date pattern, in local time.
    QString dateText(const QDateTime &value) const;
    // The date, and after it the hour and the two-digit minute of the time
    // of day when there is one.
    QString dateAndTimeText(const QDateTime &date, const std::optional<QDateTime> &timeOfDay) const;
    // The name (or the unnamed text), followed by the weight when there is one.
    QString weighedText(
        const std::optional<QString> &name, const std::optional<double> &grams) const;
    QString weightText(double grams) const;

private:
    QString m_datePattern;
    // One weight serves every value of the tree.
    mutable Weight m_weight;
};

} // namespace quillmere
