/*
 * Supplies the grouped tree with what is specific to composite records: node classes, labels and
 * the two references that file a record. The tree logic itself is inherited from GroupedTreeSync,
 * which reads these members at compile time.
 */
#pragma once

#include "model/CompositeRecord.h"
#include "model/CompositeRecordNode.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupGroupMemberNode.h"
#include "model/LookupGroupNode.h"
#include "workbench/GroupedTreeSync.h"

namespace quillmere {

struct CompositeRecordGrouping
{
    using Record = CompositeRecord;
    using GroupNode = LookupGroupNode;
    using SubgroupNode = LookupGroupMemberNode;
    using RecordNode = CompositeRecordNode;
    static constexpr const char *CLASS_NAME = "CompositeRecord";
    static constexpr const char *LOGGER_NAME = "quillmere.GroupedTreeSynchronizer";
    static constexpr const char *ROOT_LABEL = "Composite records";
    static RecordRegistry::ListView<CompositeRecord> list(const RecordRegistry &registry)
    {
        return registry.getCompositeRecordList();
    }
    static std::shared_ptr<LookupGroup> group(const CompositeRecord &record)
    {
        return record.getGroup();
    }
    // The member's id alone is the key of a subgroup node. A record with a group but no member
    // goes to the unplaced records, as does one with a member but no group.
    static std::shared_ptr<LookupGroupMember> subgroup(const CompositeRecord &record)
    {
        return record.getGroupMember();
    }
};

// The tree of the first grouped view: composite records by lookup group and member.
class GroupedTreeSynchronizer : public GroupedTreeSync<CompositeRecordGrouping>
{
public:
    using GroupedTreeSync::GroupedTreeSync;
};

} // namespace quillmere
