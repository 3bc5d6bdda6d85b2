#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupA.h"

namespace quillmere {

// The rows of `FlaggedLookupA` records in the flagged_lookup_a table.
class FlaggedLookupADao final : public FlaggedLookupDao<FlaggedLookupA>
{
public:
    FlaggedLookupADao()
        : FlaggedLookupDao("flagged_lookup_a", "quillmere.core.FlaggedLookupADao",
            FlagOrder::FirstThenSecond, UpdatedFlags::Second)
    { }
};

} // namespace quillmere
