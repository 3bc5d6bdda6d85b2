#pragma once

#include "model/IEntity.h"
#include "model/ItemListEntryB.h"

#include <optional>

namespace quillmere {

class ResultRowReader;

// The rows of `ItemListEntryB` records; an entry's `number` is the id of the
// item list that holds it and is written only when the entry is inserted.
class ItemListEntryBDao
{
public:
    ItemListEntryBDao() = default;

    int remove(ResultRowReader &connection, const ItemListEntryB &entry) const;
    void deleteLogged(ResultRowReader &connection, const ItemListEntryB &entry) const;
    // Stored entry only: deleted; edited only: inserted; both: updated when they differ.
    void save(
        ResultRowReader &connection, const ItemListEntryB *stored, ItemListEntryB *edited) const;
    // The entries whose number is the list's id, in id order.
    RecordList<ItemListEntryB> findByParent(
        ResultRowReader &connection, std::optional<int32_t> parentId) const;
    void insert(ResultRowReader &connection, ItemListEntryB &entry) const;
    int update(ResultRowReader &connection, const ItemListEntryB &entry) const;
};

} // namespace quillmere
