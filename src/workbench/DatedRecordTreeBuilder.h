#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class EntryRecord;

// An entry's details: its date and time of day, its record, the other dates,
// the summaries of its value lists, and its measures (with their weights),
// members, labelled dates and spans.
class DatedRecordTreeBuilder final : public RecordDetailTreeBuilder<EntryRecord>
{
public:
    explicit DatedRecordTreeBuilder(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<EntryRecord> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const EntryRecord &record) const override;
};

} // namespace quillmere
