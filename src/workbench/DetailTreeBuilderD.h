#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class ItemListB;

// A second item list's name, its number of entries, and each entry's key text
// with its text below it.
class DetailTreeBuilderD final : public RecordDetailTreeBuilder<ItemListB>
{
public:
    explicit DetailTreeBuilderD(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<ItemListB> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const ItemListB &record) const override;
};

} // namespace quillmere
