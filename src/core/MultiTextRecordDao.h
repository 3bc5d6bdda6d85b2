#pragma once

#include "model/TextDetailsRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quillmere {

class ResultRowReader;

// Reads and writes text details records: a name, twelve further texts and a flag.
// Stateless; the shared instance lives in RecordDaoConstants. Statement errors pass
// to the caller.
class MultiTextRecordDao
{
public:
    MultiTextRecordDao() = default;

    // Every record, or the one of `id` when it is given.
    RecordList<TextDetailsRecord> find(ResultRowReader &context, std::optional<int32_t> id) const;
    // The first record of find(); std::out_of_range when there is none.
    std::shared_ptr<TextDetailsRecord> findFirst(ResultRowReader &context, int32_t id) const;
    // Writes a new row and sets the record's id to its key. The name is required
    // (NullValueError before anything runs); absent texts are stored as NULL.
    void insert(ResultRowReader &context, TextDetailsRecord &record) const;
    // Returns the update count (0 when the row is gone).
    int update(ResultRowReader &context, const TextDetailsRecord &record) const;
    // Deletes the record's row; returns the update count.
    int remove(ResultRowReader &context, const TextDetailsRecord &record) const;
    // Updates the edited record when it differs from the stored one in any field;
    // an equal record runs no statement.
    void saveIfChanged(ResultRowReader &context, const TextDetailsRecord &stored,
        const TextDetailsRecord &edited) const;
};

} // namespace quillmere
