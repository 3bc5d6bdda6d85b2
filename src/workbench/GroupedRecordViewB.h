#pragma once

#include "workbench/GroupedRecordView.h"
#include "workbench/GroupedTreeSynchronizerB.h"

namespace quillmere {

// Detail profiles by their first and second links.
class GroupedRecordViewB : public GroupedRecordView<GroupedTreeSynchronizerB>
{
public:
    static constexpr const char *TREE_NAME = "detailProfileTree";

    GroupedRecordViewB();
};

} // namespace quillmere
