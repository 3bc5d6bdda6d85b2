#pragma once

#include <QList>
#include <QStringList>

namespace quillmere {

class ResultRowReader;

// The built-in rows of a new database: the starting entries of the lookup
// lists, the groups and their members, and the stored text, which holds the
// installed version (SchemaVersionUpgrade::releaseVersion()) that the update
// check reads. A row is one, two or three texts (keys are decimal ids). The
// texts only name their list and number; users rename them through the
// lookup-list dialogs.
class StringPairTable
{
public:
    using Rows = QList<QStringList>;

    // The code every built-in coded lookup entry carries.
    static constexpr const char *CODE_TEXT = "C";

    StringPairTable();

    // Writes every row, one statement each, through the connection (837 in all).
    void populate(ResultRowReader &connection) const;

    Rows pairRowsEmpty;
    Rows pairRowsA;
    Rows pairRowsB;
    Rows singleRowsA;
    Rows pairRowsC;
    Rows singleRowsB;
    Rows pairRowsD;
    Rows pairRowsE;
    Rows pairRowsF;
    Rows tripleRows;
};

} // namespace quillmere
