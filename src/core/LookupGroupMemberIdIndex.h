#pragma once

#include "model/RecordMaps.h"

namespace quillmere {

class LookupGroupMember;

// The lookup group members of the registry by id. A new holder is made at every load of the member
// list.
class LookupGroupMemberIdIndex
{
public:
    LookupGroupMemberIdIndex() = default;

    RecordIdMap<LookupGroupMember> map;
};

} // namespace quillmere
