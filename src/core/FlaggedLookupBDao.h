#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupB.h"

namespace quillmere {

// The rows of `FlaggedLookupB` records in the flagged_lookup_b table.
class FlaggedLookupBDao final : public FlaggedLookupDao<FlaggedLookupB>
{
public:
    FlaggedLookupBDao()
        : FlaggedLookupDao("flagged_lookup_b", "quillmere.core.FlaggedLookupBDao",
            FlagOrder::FirstThenSecond, UpdatedFlags::Second)
    { }
};

} // namespace quillmere
