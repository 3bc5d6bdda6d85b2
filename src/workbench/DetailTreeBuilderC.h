#pragma once

#include "workbench/RecordDetailTreeBuilder.h"

namespace quillmere {

class ItemListA;

// A first item list's name and the records of its entries.
class DetailTreeBuilderC final : public RecordDetailTreeBuilder<ItemListA>
{
public:
    explicit DetailTreeBuilderC(const RecordKey &ref) { rebuild(ref); }

protected:
    std::shared_ptr<ItemListA> load(
        ResultRowReader &connection, const RecordRegistry &registry, int32_t id) const override;
    void layOut(const DetailTreeWriter &writer, const DetailTreeWriter::Node &root,
        const ItemListA &record) const override;
};

} // namespace quillmere
