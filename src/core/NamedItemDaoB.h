#pragma once

#include "model/SimpleLookupB.h"

#include <memory>

namespace quillmere {

class ResultRowReader;

// Reads and writes the SimpleLookupB lookup list. Stateless; the shared instance
// lives in RecordDaoConstants. Statement errors pass to the caller.
class NamedItemDaoB
{
public:
    NamedItemDaoB() = default;

    // Every record of the list, in id order.
    RecordList<SimpleLookupB> findAll(ResultRowReader &context) const;
    // Writes a new row and sets the record's id to its key. The name is required
    // (NullValueError before anything runs).
    void insert(ResultRowReader &context, SimpleLookupB &record) const;
    // Rewrites the name of the record's row; returns the update count.
    int update(ResultRowReader &context, const SimpleLookupB &record) const;
    // Deletes the record's row; returns the update count.
    int remove(ResultRowReader &context, const SimpleLookupB &record) const;
};

} // namespace quillmere
