#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class TextProfileRecord;

// A text profile's texts, references, values, counts, amounts, note, picture
// and flag.
class DetailTreeBuilderB final : public RecordDetailTreeBuilder<TextProfileRecord>
{
public:
    explicit DetailTreeBuilderB(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<TextProfileRecord> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const TextProfileRecord &record) const override;
};

} // namespace quillmere
