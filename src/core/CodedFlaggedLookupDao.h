#pragma once

#include "model/CodedFlaggedLookup.h"
#include "model/IEntity.h"

namespace quillmere {

class ResultRowReader;

// The rows of `CodedFlaggedLookup` records. The code column always receives
// the class's own code text, whatever the record holds; reading gives its first
// character.
class CodedFlaggedLookupDao
{
public:
    static constexpr const char *CODE_TEXT = "C";

    CodedFlaggedLookupDao() = default;

    // Fails on a row whose code is NULL or empty.
    RecordList<CodedFlaggedLookup> findAll(ResultRowReader &connection) const;
    void insert(ResultRowReader &connection, CodedFlaggedLookup &record) const;
    int update(ResultRowReader &connection, const CodedFlaggedLookup &record) const;
    int remove(ResultRowReader &connection, const CodedFlaggedLookup &record) const;
};

} // namespace quillmere
