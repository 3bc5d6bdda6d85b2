#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupD.h"

namespace quillmere {

// The rows of `FlaggedLookupD` records in the flagged_lookup_d table.
class FlaggedLookupDDao final : public FlaggedLookupDao<FlaggedLookupD>
{
public:
    FlaggedLookupDDao()
        : FlaggedLookupDao("flagged_lookup_d", "quillmere.core.FlaggedLookupDDao",
            FlagOrder::SecondThenFirst, UpdatedFlags::First)
    { }
};

} // namespace quillmere
