#pragma once

#include "workbench/GroupedRecordView.h"
#include "workbench/GroupedTreeSynchronizer.h"

namespace quillmere {

// Composite records by their lookup group and group member.
class GroupedRecordViewA : public GroupedRecordView<GroupedTreeSynchronizer>
{
public:
    static constexpr const char *TREE_NAME = "compositeRecordTree";

    GroupedRecordViewA();
};

} // namespace quillmere
