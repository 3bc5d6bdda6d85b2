#pragma once

#include "model/IEntity.h"
#include "model/LookupGroupMember.h"

namespace quillmere {

class ResultRowReader;

// The rows of `LookupGroupMember` records; `number` holds the id of the
// member's group (NULL when absent, read back as 0).
class LookupGroupMemberDao
{
public:
    LookupGroupMemberDao() = default;

    RecordList<LookupGroupMember> findAll(ResultRowReader &connection) const;
    void insert(ResultRowReader &connection, LookupGroupMember &record) const;
    // Rewrites name, number and second flag; the first flag keeps its stored value.
    int update(ResultRowReader &connection, const LookupGroupMember &record) const;
    int remove(ResultRowReader &connection, const LookupGroupMember &record) const;
};

} // namespace quillmere
