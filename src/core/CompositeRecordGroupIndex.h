#pragma once

#include "model/RecordMaps.h"

#include <vector>

namespace quillmere {

class CompositeRecord;

// The composite records of the registry by the id of the group member they refer to.
class CompositeRecordGroupIndex
{
public:
    CompositeRecordGroupIndex() = default;

    // Stores the list under the key, replacing the key's earlier list.
    void put(int32_t key, RecordList<CompositeRecord> list) { map[key] = std::move(list); }
    // The key's list, or nullptr when the key has none.
    RecordList<CompositeRecord> get(int32_t key) const
    {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }
    // Every list, in ascending key order.
    std::vector<RecordList<CompositeRecord>> values() const
    {
        std::vector<RecordList<CompositeRecord>> lists;
        lists.reserve(map.size());
        for (const auto &entry : map)
            lists.push_back(entry.second);
        return lists;
    }

    RecordGroupMap<CompositeRecord> map;
};

} // namespace quillmere
