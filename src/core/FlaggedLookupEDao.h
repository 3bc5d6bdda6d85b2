#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupE.h"

namespace quillmere {

// The rows of `FlaggedLookupE` records in the flagged_lookup_e table.
class FlaggedLookupEDao final : public FlaggedLookupDao<FlaggedLookupE>
{
public:
    FlaggedLookupEDao()
        : FlaggedLookupDao("flagged_lookup_e", "quillmere.core.FlaggedLookupEDao",
            FlagOrder::SecondThenFirst, UpdatedFlags::Both)
    { }
};

} // namespace quillmere
