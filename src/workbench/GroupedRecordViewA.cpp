/*
 * Ties the grouped view to its tree name and the composite record topic.
 */
#include "workbench/GroupedRecordViewA.h"

namespace quillmere {

GroupedRecordViewA::GroupedRecordViewA()
    : GroupedRecordView(TREE_NAME, RecordRegistry::TOPIC_COMPOSITE_RECORD)
{ }

} // namespace quillmere
