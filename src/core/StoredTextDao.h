#pragma once

#include <QString>

#include <optional>

namespace quillmere {

class ResultRowReader;

// The one text the database keeps beside its records.
class StoredTextDao
{
public:
    StoredTextDao() = default;

    // Absent when nothing is stored.
    std::optional<QString> readStoredText(ResultRowReader &connection) const;
    // Stores the text (an absent text as NULL); returns the rows changed.
    int writeStoredText(ResultRowReader &connection, const std::optional<QString> &text) const;
};

} // namespace quillmere
