#pragma once

#include "model/LookupItem.h"

namespace quillmere {

class ResultRowReader;

// The rows of `LookupItem` records: the notes and captions that many records
// own. Its three statements are prepared once per connection and kept in the
// connection under the keys below.
class LookupItemDao
{
public:
    static constexpr const char *LOAD_KEY = "lookupItem.load";
    static constexpr const char *INSERT_KEY = "lookupItem.insert";
    static constexpr const char *UPDATE_KEY = "lookupItem.update";

    LookupItemDao() = default;

    int remove(ResultRowReader &connection, const LookupItem &record) const;
    // Sets the name from the row of the record's id (which must be present); a
    // missing row leaves the record as it was.
    void loadName(ResultRowReader &connection, LookupItem &record) const;
    void insert(ResultRowReader &connection, LookupItem &record) const;
    int update(ResultRowReader &connection, const LookupItem &record) const;
};

} // namespace quillmere
