#pragma once

#include "model/RecordMaps.h"

namespace quillmere {

class LookupGroup;

// The lookup groups of the registry by id. A new holder is made at every load of the group list, so
// a reader that keeps one keeps the state of that load.
class LookupGroupIdIndex
{
public:
    LookupGroupIdIndex() = default;

    RecordIdMap<LookupGroup> map;
};

} // namespace quillmere
