/*
 * Supplies the grouped tree with what is specific to detail profiles, whose two links play the
 * parts of group and subgroup. Loading, placing and updating are inherited from GroupedTreeSync.
 */
#pragma once

#include "model/DetailProfileRecord.h"
#include "model/DetailProfileRecordNode.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupCNode.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupDNode.h"
#include "workbench/GroupedTreeSync.h"

namespace quillmere {

struct DetailProfileRecordGrouping
{
    using Record = DetailProfileRecord;
    using GroupNode = FlaggedLookupCNode;
    using SubgroupNode = FlaggedLookupDNode;
    using RecordNode = DetailProfileRecordNode;
    static constexpr const char *CLASS_NAME = "DetailProfileRecord";
    // A logger name of its own keeps this tree's warnings apart from those of the composite record
    // tree.
    static constexpr const char *LOGGER_NAME = "quillmere.GroupedTreeSynchronizerB";
    static constexpr const char *ROOT_LABEL = "Detail profiles";
    static RecordRegistry::ListView<DetailProfileRecord> list(const RecordRegistry &registry)
    {
        return registry.getDetailProfileRecordList();
    }
    static std::shared_ptr<FlaggedLookupC> group(const DetailProfileRecord &record)
    {
        return record.getFirstLink();
    }
    // Both links must be set and have ids for a profile to be filed; with only the first link set,
    // it goes to the unplaced records.
    static std::shared_ptr<FlaggedLookupD> subgroup(const DetailProfileRecord &record)
    {
        return record.getSecondLink();
    }
};

// The tree of the second grouped view: detail profiles by their first and second links.
class GroupedTreeSynchronizerB : public GroupedTreeSync<DetailProfileRecordGrouping>
{
public:
    using GroupedTreeSync::GroupedTreeSync;
};

} // namespace quillmere
