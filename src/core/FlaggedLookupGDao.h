#pragma once

#include "core/FlaggedLookupDao.h"
#include "model/FlaggedLookupG.h"

namespace quillmere {

// The rows of `FlaggedLookupG` records in the flagged_lookup_g table.
class FlaggedLookupGDao final : public FlaggedLookupDao<FlaggedLookupG>
{
public:
    FlaggedLookupGDao()
        : FlaggedLookupDao(
            "flagged_lookup_g", nullptr, FlagOrder::FirstThenSecond, UpdatedFlags::Second)
    { }
};

} // namespace quillmere
