#pragma once

#include <vector>

namespace quillmere {

class ResultRowReader;

// The statements that create the schema of a new database: one table per
// stored record type, a foreign key wherever a column refers to another
// table's row (absent is NULL), and the version row (this release's version,
// SchemaVersionUpgrade::releaseVersion()) that later releases read to upgrade
// the schema. ResultRowReader's open transaction holds them until the creator
// commits.
class ConstantTextBuilder
{
public:
    ConstantTextBuilder() = default;

    // Executes every statement in order; the first failure stops it.
    void createSchema(ResultRowReader &connection) const;

    // The tables, then the indexes of ownerIndexStatements().
    static const std::vector<const char *> &statements();
    // The indexes on the child tables' owner columns and on the columns that refer
    // to rows deleted with their owner, which 1.0.2 added.
    static const std::vector<const char *> &ownerIndexStatements();
};

} // namespace quillmere
