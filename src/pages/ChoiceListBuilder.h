#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace quillmere {

// The choices of a combo from a registry list: a new list of the list's
// elements, with the current value kept as a choice even when the list no
// longer holds it (so that a record still shows what it refers to).
class ChoiceListBuilder
{
public:
    ChoiceListBuilder() = delete;

    template<typename T, typename List>
    static std::vector<std::shared_ptr<T>> build(const List &list, const std::shared_ptr<T> &current)
    {
        std::vector<std::shared_ptr<T>> choices;
        if (list)
            choices.assign(list->begin(), list->end());
        if (current && current->getId()
            && std::none_of(choices.begin(), choices.end(),
                [&current](const auto &choice) { return choice && choice->getId() == current->getId(); }))
            choices.push_back(current);
        return choices;
    }
};

} // namespace quillmere
