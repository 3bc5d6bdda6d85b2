#pragma once

#include "model/SimpleLookupA.h"

#include <memory>

namespace quillmere {

class ResultRowReader;

// Reads and writes the SimpleLookupA lookup list. Stateless; the shared instance
// lives in RecordDaoConstants. Statement errors pass to the caller.
class NamedItemDaoA
{
public:
    NamedItemDaoA() = default;

    // Every record of the list, in id order.
    RecordList<SimpleLookupA> findAll(ResultRowReader &context) const;
    // Writes a new row and sets the record's id to its key. The name is required
    // (NullValueError before anything runs).
    void insert(ResultRowReader &context, SimpleLookupA &record) const;
    // Rewrites the name of the record's row; returns the update count.
    int update(ResultRowReader &context, const SimpleLookupA &record) const;
    // Deletes the record's row; returns the update count.
    int remove(ResultRowReader &context, const SimpleLookupA &record) const;
};

} // namespace quillmere
