#pragma once

#include "platform/ui/viewers/ViewerSorter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quillmere {

// Orders the rows of a child list by their position, ascending. A row without
// a position, or one that is not a row of the list's class, comes first. By
// default the rows are positioned records; `of` serves a record class that
// keeps a position of its own without being one.
class ItemPositionSorter : public platform::ViewerSorter
{
public:
    using PositionOf = std::function<std::optional<int32_t>(const platform::Object *)>;

    ItemPositionSorter();
    explicit ItemPositionSorter(PositionOf positionOf);

    template<typename Item>
    static std::shared_ptr<ItemPositionSorter> of()
    {
        return std::make_shared<ItemPositionSorter>(&positionOf<Item>);
    }

    int compare(const platform::StructuredViewer *viewer, const platform::ObjectPtr &e1,
        const platform::ObjectPtr &e2) const override;

    // The row's position as a sort key; the lowest for a row without one.
    int64_t keyOf(const platform::ObjectPtr &element) const;

private:
    // The position of a row of class Item; none for a row of another class.
    template<typename Item>
    static std::optional<int32_t> positionOf(const platform::Object *element)
    {
        const auto *item = dynamic_cast<const Item *>(element);
        return item ? item->getPosition() : std::nullopt;
    }

    PositionOf m_positionOf;
};

} // namespace quillmere
