#pragma once

#include <QString>

namespace quillmere {

// The update count of a save's update. An update that changes no row means that
// its record was deleted meanwhile (by another action or another program):
// carrying on would report the save as done while the edit is lost, so the save
// fails instead, and its unit of work rolls back with the edits kept.
class RowCount
{
public:
    RowCount() = delete;

    static constexpr const char *RECORD_GONE
        = "The record no longer exists; the changes were not saved";

    // Returns `count` when it is at least one; otherwise logs `record` (its text
    // form) and throws SqlError with RECORD_GONE and the statement.
    static int requireUpdated(int count, const QString &record, const QString &statement = {});
};

} // namespace quillmere
