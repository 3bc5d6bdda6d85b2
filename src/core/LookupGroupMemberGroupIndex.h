#pragma once

#include "model/RecordMaps.h"

#include <vector>

namespace quillmere {

class LookupGroupMember;

// The lookup group members of the registry by the id of the group they belong to (the member's
// number).
class LookupGroupMemberGroupIndex
{
public:
    LookupGroupMemberGroupIndex() = default;

    // Stores the list under the key, replacing the key's earlier list.
    void put(int32_t key, RecordList<LookupGroupMember> list) { map[key] = std::move(list); }
    // The key's list, or nullptr when the key has none.
    RecordList<LookupGroupMember> get(int32_t key) const
    {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }
    // Every list, in ascending key order.
    std::vector<RecordList<LookupGroupMember>> values() const
    {
        std::vector<RecordList<LookupGroupMember>> lists;
        lists.reserve(map.size());
        for (const auto &entry : map)
            lists.push_back(entry.second);
        return lists;
    }

    RecordGroupMap<LookupGroupMember> map;
};

} // namespace quillmere
