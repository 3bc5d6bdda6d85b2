#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class CompositeRecord;

// A composite record's details: its texts, group, values, flags and note, and
// its links, measures (with their weights) and groups with their entries.
class GroupedRecordTreeBuilder final : public RecordDetailTreeBuilder<CompositeRecord>
{
public:
    explicit GroupedRecordTreeBuilder(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<CompositeRecord> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const CompositeRecord &record) const override;
};

} // namespace quillmere
