#pragma once

#include "model/IEntity.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include <optional>

namespace quillmere {

// A child record that keeps a 1-based position among the children of its list,
// so that the user can reorder the list. Records mix it in beside EntityBase.
class PositionedRecord
{
public:
    virtual ~PositionedRecord() = default;

    virtual std::optional<int32_t> getPosition() const = 0;
    virtual void setPosition(std::optional<int32_t> position) = 0;

    // Moves `selected` one place up: the sibling at position p - 1 takes p and the
    // selected child takes p - 1. Nothing happens for the first child or a child
    // without a position. True when positions changed (the caller then refreshes
    // its table and marks its editor dirty).
    template<typename T>
    static bool moveUp(const RecordList<T> &siblings, PositionedRecord &selected)
    {
        const std::optional<int32_t> position = selected.getPosition();
        if (!siblings || !position || *position <= 1)
            return false;
        if (PositionedRecord *above = childAt(siblings, *position - 1, selected))
            above->setPosition(*position);
        selected.setPosition(*position - 1);
        return true;
    }

    // Moves `selected` one place down: the sibling at position p + 1 takes p and the
    // selected child takes p + 1, for p below the number of children.
    template<typename T>
    static bool moveDown(const RecordList<T> &siblings, PositionedRecord &selected)
    {
        const std::optional<int32_t> position = selected.getPosition();
        if (!siblings || !position || int64_t(*position) >= int64_t(siblings->size()))
            return false;
        if (PositionedRecord *below = childAt(siblings, *position + 1, selected))
            below->setPosition(*position);
        selected.setPosition(*position + 1);
        return true;
    }

    // Appends `child` as the last of the list, numbered one above the count;
    // an absent list is made first. Returns the list that holds it.
    template<typename T>
    static RecordList<T> append(RecordList<T> siblings, std::shared_ptr<T> child)
    {
        if (!siblings)
            siblings = std::make_shared<std::vector<std::shared_ptr<T>>>();
        child->setPosition(static_cast<int32_t>(siblings->size()) + 1);
        siblings->push_back(std::move(child));
        return siblings;
    }

    // Removes `child` (by identity) and numbers the rest 1 to n in their order,
    // so that no position is left twice or missing. Returns the list, or none
    // when no child is left.
    template<typename T>
    static RecordList<T> removeAndRenumber(RecordList<T> siblings, const T *child)
    {
        if (!siblings)
            return siblings;
        std::erase_if(*siblings, [child](const std::shared_ptr<T> &each) { return each.get() == child; });
        if (siblings->empty())
            return nullptr;
        std::vector<std::shared_ptr<T>> ordered(*siblings);
        std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
            const auto first = a ? a->getPosition() : std::nullopt;
            const auto second = b ? b->getPosition() : std::nullopt;
            return first.value_or(0) < second.value_or(0);
        });
        int32_t position = 1;
        for (const auto &each : ordered) {
            if (each)
                each->setPosition(position++);
        }
        return siblings;
    }

protected:
    PositionedRecord() = default;
    PositionedRecord(const PositionedRecord &) = default;
    PositionedRecord &operator=(const PositionedRecord &) = default;

private:
    // The first sibling other than `selected` at `position`, or nullptr.
    template<typename T>
    static PositionedRecord *childAt(
        const RecordList<T> &siblings, int32_t position, const PositionedRecord &selected)
    {
        for (const auto &child : *siblings) {
            PositionedRecord *candidate = child.get();
            if (candidate && candidate != &selected && candidate->getPosition() == position)
                return candidate;
        }
        return nullptr;
    }
};

} // namespace quillmere
