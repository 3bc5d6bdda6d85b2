/*
 * Ties the grouped view to its tree name and the detail profile topic.
 */
#include "workbench/GroupedRecordViewB.h"

namespace quillmere {

GroupedRecordViewB::GroupedRecordViewB()
    : GroupedRecordView(TREE_NAME, RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD)
{ }

} // namespace quillmere
