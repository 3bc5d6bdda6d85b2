#pragma once

#include "model/IEntity.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace quillmere {

// Null-safe comparisons and copies of record fields: two absent values are
// equal, one absent value is unequal. Record classes build their equality,
// copy and ordering operations from these.
class ModelCompareUtil
{
public:
    ModelCompareUtil() = default;

    static bool equalBooleans(const std::optional<bool> &a, const std::optional<bool> &b);
    static bool equalShorts(const std::optional<int16_t> &a, const std::optional<int16_t> &b);
    // Numeric comparison: NaN is unequal even to itself, +0 equals -0.
    static bool equalDoubles(const std::optional<double> &a, const std::optional<double> &b);
    static bool equalFloats(const std::optional<float> &a, const std::optional<float> &b);
    static bool equalIntegers(const std::optional<int32_t> &a, const std::optional<int32_t> &b);
    // True only when both are present and equal.
    static bool samePresentInteger(
        const std::optional<int32_t> &a, const std::optional<int32_t> &b);
    static bool equalTexts(const std::optional<QString> &a, const std::optional<QString> &b);

    // Values with their own equality (date-times, dates, enumerations, byte arrays).
    template<typename T>
    static bool equalObjects(const std::optional<T> &a, const std::optional<T> &b)
    {
        if (!a || !b)
            return !a && !b;
        return *a == *b;
    }
    static bool equalObjects(const platform::Object *a, const platform::Object *b);

    template<typename A, typename B>
    static bool equalRecordsDeep(const std::shared_ptr<A> &a, const std::shared_ptr<B> &b)
    {
        if (!a || !b)
            return !a && !b;
        return a->deepEquals(b.get());
    }

    template<typename A, typename B>
    static bool equalRecordsIdentity(const std::shared_ptr<A> &a, const std::shared_ptr<B> &b)
    {
        if (!a || !b)
            return !a && !b;
        return a->sameIdentity(b.get());
    }

    template<typename A, typename B>
    static bool equalRecordsFields(const std::shared_ptr<A> &a, const std::shared_ptr<B> &b)
    {
        if (!a || !b)
            return !a && !b;
        return a->fieldsEqual(b.get());
    }

    // Same size and, in step, each pair both absent or deepEquals.
    template<typename T>
    static bool equalRecordLists(const RecordList<T> &a, const RecordList<T> &b)
    {
        if (!a || !b)
            return !a && !b;
        if (a->size() != b->size())
            return false;
        for (std::size_t i = 0; i < a->size(); ++i) {
            const auto &left = (*a)[i];
            const auto &right = (*b)[i];
            if (!left || !right) {
                if (left || right)
                    return false;
                continue;
            }
            if (!left->deepEquals(right.get()))
                return false;
        }
        return true;
    }

    template<typename First, typename Second>
    static std::shared_ptr<std::vector<std::pair<First, Second>>> copyPairList(
        const std::shared_ptr<std::vector<std::pair<First, Second>>> &pairs)
    {
        if (!pairs)
            return nullptr;
        auto copy = std::make_shared<std::vector<std::pair<First, Second>>>();
        copy->reserve(std::max<std::size_t>(10, pairs->size()));
        for (const auto &pair : *pairs)
            copy->emplace_back(pair.first, pair.second);
        return copy;
    }

    // An owned record's copy, absent staying absent.
    template<typename T>
    static std::shared_ptr<T> copyRecord(const std::shared_ptr<T> &record)
    {
        return record ? record->copy() : nullptr;
    }

    // A new list holding the copy of each element in order; absent stays absent.
    template<typename T>
    static RecordList<T> copyRecordList(const RecordList<T> &list)
    {
        if (!list)
            return nullptr;
        auto copy = makeRecordList<T>();
        copy->reserve(std::max<std::size_t>(10, list->size()));
        for (const auto &element : *list)
            copy->push_back(element ? element->copy() : nullptr);
        return copy;
    }

    // Orderings by a key that must be present on both sides (NullValueError otherwise).
    static int compareTexts(const std::optional<QString> &a, const std::optional<QString> &b);
    static int compareTextsIgnoreCase(
        const std::optional<QString> &a, const std::optional<QString> &b);
    static int compareIntegers(const std::optional<int32_t> &a, const std::optional<int32_t> &b);
    static int compareDateTimes(
        const std::optional<QDateTime> &a, const std::optional<QDateTime> &b);
    static int compareDates(const std::optional<QDate> &a, const std::optional<QDate> &b);
};

} // namespace quillmere
