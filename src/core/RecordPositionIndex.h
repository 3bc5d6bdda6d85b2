#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quillmere {

// Where the first record with each id stands in one registry list, so that an
// update or a removal goes straight to the record's place instead of looking
// through the list. It follows the list through the operations here only.
class RecordPositionIndex
{
public:
    // Indexes every record of the list; of several with one id, the first.
    template<typename T>
    void rebuild(const std::vector<std::shared_ptr<T>> &list)
    {
        m_positions.clear();
        m_positions.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            m_positions.try_emplace(*list[i]->getId(), i);
    }

    // Indexes the record just appended to the list.
    template<typename T>
    void appended(const std::vector<std::shared_ptr<T>> &list)
    {
        m_positions.try_emplace(*list.back()->getId(), list.size() - 1);
    }

    std::optional<std::size_t> find(int32_t id) const
    {
        const auto found = m_positions.find(id);
        if (found == m_positions.end())
            return std::nullopt;
        return found->second;
    }

    // Takes the first record with this id out of the list; false when there
    // is none. The records after it move up a place, and so do their positions.
    template<typename T>
    bool erase(std::vector<std::shared_ptr<T>> &list, int32_t id)
    {
        const auto found = m_positions.find(id);
        if (found == m_positions.end())
            return false;
        const std::size_t position = found->second;
        m_positions.erase(found);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < list.size(); ++i) {
            // A record that was first with its id moves up; a later record
            // with the removed id becomes the first with it.
            const auto [entry, inserted] = m_positions.try_emplace(*list[i]->getId(), i);
            if (!inserted && entry->second == i + 1)
                entry->second = i;
        }
        return true;
    }

private:
    std::unordered_map<int32_t, std::size_t> m_positions;
};

} // namespace quillmere
