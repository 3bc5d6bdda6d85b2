#pragma once

#include "model/PositionedRecord.h"
#include "platform/ui/viewers/ElementList.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/StructuredViewer.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quillmere {

// The order of a child table kept as positions 1..n in row order: what the
// list pages do when a row goes or moves.
class ChildListPositions
{
public:
    ChildListPositions() = delete;

    // The viewer's rows in displayed order.
    static platform::ElementList rowsOf(const platform::StructuredViewer &viewer)
    {
        platform::ElementList rows;
        for (int row = 0; row < viewer.getItemCount(); ++row)
            rows.push_back(viewer.getElementAt(row));
        return rows;
    }

    // Gives the rows, less the one left out, the positions 1..n in their order.
    // Item: the rows' class, for one that keeps a position without being a
    // positioned record.
    template<typename Item = PositionedRecord>
    static void renumber(const platform::ElementList &rows, const platform::ObjectPtr &leftOut = {})
    {
        int32_t position = 0;
        for (const platform::ObjectPtr &row : rows) {
            if (row == leftOut)
                continue;
            if (auto *record = dynamic_cast<Item *>(row.get()))
                record->setPosition(++position);
        }
    }

    // Numbers the rows 1..n, then swaps the positions of the two rows.
    template<typename Item = PositionedRecord>
    static void swapRows(const platform::ElementList &rows, int first, int second)
    {
        renumber<Item>(rows);
        auto *a = dynamic_cast<Item *>(rows.at(std::size_t(first)).get());
        auto *b = dynamic_cast<Item *>(rows.at(std::size_t(second)).get());
        if (!a || !b)
            return;
        const auto position = a->getPosition();
        a->setPosition(b->getPosition());
        b->setPosition(position);
    }

    // Removes the element that is the object itself (records that are equal
    // by their key stay).
    template<typename T>
    static bool removeByIdentity(std::vector<std::shared_ptr<T>> &list,
        const platform::ObjectPtr &element)
    {
        const auto found = std::find_if(list.begin(), list.end(),
            [&element](const auto &child) { return child.get() == element.get(); });
        if (found == list.end())
            return false;
        list.erase(found);
        return true;
    }

    // A viewer input over a list held elsewhere, read when the viewer asks.
    template<typename List>
    static std::shared_ptr<platform::ListInput> inputOf(List list)
    {
        return std::make_shared<platform::ListInput>([list]() {
            platform::ElementList elements;
            if (list)
                elements.assign(list->begin(), list->end());
            return elements;
        });
    }
};

} // namespace quillmere
