#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupC.h"

namespace quillmere {

// The rows of `FlaggedLookupC` records in the flagged_lookup_c table.
class FlaggedLookupCDao final : public FlaggedLookupDao<FlaggedLookupC>
{
public:
    FlaggedLookupCDao()
        : FlaggedLookupDao("flagged_lookup_c", "quillmere.core.FlaggedLookupCDao",
            FlagOrder::SecondThenFirst, UpdatedFlags::First)
    { }
};

} // namespace quillmere
