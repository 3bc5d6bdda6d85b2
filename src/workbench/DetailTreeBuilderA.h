#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class TextDetailsRecord;

// A text details record's name and its first five texts.
class DetailTreeBuilderA final : public RecordDetailTreeBuilder<TextDetailsRecord>
{
public:
    explicit DetailTreeBuilderA(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<TextDetailsRecord> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const TextDetailsRecord &record) const override;
};

} // namespace quillmere
