#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class DetailProfileRecord;

// A detail profile's details: its four lists' choices, texts, numbers and note,
// and the records it links to.
class DetailTreeBuilderF final : public RecordDetailTreeBuilder<DetailProfileRecord>
{
public:
    explicit DetailTreeBuilderF(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<DetailProfileRecord> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const DetailProfileRecord &record) const override;
};

} // namespace quillmere
