#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupF.h"

namespace quillmere {

// The rows of `FlaggedLookupF` records in the flagged_lookup_f table.
class FlaggedLookupFDao final : public FlaggedLookupDao<FlaggedLookupF>
{
public:
    FlaggedLookupFDao()
        : FlaggedLookupDao("flagged_lookup_f", "quillmere.core.FlaggedLookupFDao",
            FlagOrder::FirstThenSecond, UpdatedFlags::First)
    { }
};

} // namespace quillmere
