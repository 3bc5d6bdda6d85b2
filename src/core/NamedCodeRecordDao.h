#pragma once

#include "model/IEntity.h"
#include "model/NamedCodeRecord.h"

namespace quillmere {

class ResultRowReader;

// The rows of `NamedCodeRecord` records: three one-letter codes (as one-character
// texts), a calendar date and two references stored as ids.
class NamedCodeRecordDao
{
public:
    NamedCodeRecordDao() = default;

    int remove(ResultRowReader &connection, const NamedCodeRecord &record) const;
    // Fails on a row whose first or second code is empty or whose third code is NULL or empty.
    RecordList<NamedCodeRecord> findAll(ResultRowReader &connection) const;
    void insert(ResultRowReader &connection, NamedCodeRecord &record) const;
    // Rewrites every column but the calendar date, which keeps its inserted value.
    int update(ResultRowReader &connection, const NamedCodeRecord &record) const;
};

} // namespace quillmere
