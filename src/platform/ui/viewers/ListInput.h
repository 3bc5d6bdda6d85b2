#pragma once

#include "platform/ui/viewers/ElementList.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillmere::platform {

// A viewer input over a list that lives elsewhere (a record's child list, a
// page's row list). It keeps a reference to the list, not a copy, so that a
// refresh after the list changed shows the change. An absent list gives no
// elements.
class ListInput : public Object
{
public:
    explicit ListInput(std::function<ElementList()> source)
        : m_source(std::move(source))
    { }

    ElementList elements() const { return m_source ? m_source() : ElementList {}; }

    template<typename T>
    static std::shared_ptr<ListInput> of(std::shared_ptr<std::vector<std::shared_ptr<T>>> list)
    {
        return std::make_shared<ListInput>([list]() {
            ElementList result;
            if (list) {
                result.reserve(list->size());
                for (const auto &element : *list)
                    result.push_back(element);
            }
            return result;
        });
    }

    // A fixed list of elements.
    static std::shared_ptr<ListInput> ofElements(ElementList elements)
    {
        return std::make_shared<ListInput>([elements = std::move(elements)]() { return elements; });
    }

private:
    std::function<ElementList()> m_source;
};

} // namespace quillmere::platform
