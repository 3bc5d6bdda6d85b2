#pragma once

#include "model/IEntity.h"

#include <QString>

#include <array>
#include <optional>

namespace quillmere {

class DatedMeasureRecord;
class EntryLookupLinkItem;
class EntryMeasureItem;

// The two summary lines of an entry's child list with values: the first lists
// the weights, the second every other value. Each value shows once, in the
// order first met; weights are written in the unit the caller passes
// (metric or imperial), other values as whole numbers with a unit text.
class ChildSummaryTextBuilder
{
public:
    ChildSummaryTextBuilder() = delete;

    // The type code of a value item that holds a weight ('W').
    static constexpr int16_t WEIGHT_CODE = 87;
    // Both lines of a list that is absent.
    static constexpr const char *PLACEHOLDER = "-";
    static constexpr const char *UNIT_TEXT = " pcs";
    static constexpr const char *SEPARATOR = ", ";

    using Lines = std::array<QString, 2>;

    // Items of code WEIGHT_CODE are weights in grams; others are counts.
    static Lines build(const RecordList<DatedMeasureRecord> &items, bool metric);
    // An item with a first measure is a weight; one without, its number.
    static Lines build(const RecordList<EntryMeasureItem> &items, bool metric);
    // Amounts are counts; the weight line stays empty.
    static Lines build(const RecordList<EntryLookupLinkItem> &items, bool metric);

    // A weight in grams as the user reads it: "1 kg 250 g" or "2 lb 12 oz 3 dr".
    static QString weightText(double grams, bool metric);
};

} // namespace quillmere
