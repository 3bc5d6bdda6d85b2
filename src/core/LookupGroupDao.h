#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/LookupGroup.h"

namespace quillmere {

// The rows of `LookupGroup` records in the lookup_group table; the members are
// left absent (LookupGroupMemberDao stores them).
class LookupGroupDao final : public FlaggedLookupDao<LookupGroup>
{
public:
    LookupGroupDao()
        : FlaggedLookupDao("lookup_group", "quillmere.core.LookupGroupDao",
            FlagOrder::FirstThenSecond, UpdatedFlags::Second)
    { }
};

} // namespace quillmere
