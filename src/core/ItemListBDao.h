#pragma once

#include "model/IEntity.h"
#include "model/ItemListB.h"

#include <memory>
#include <optional>

namespace quillmere {

class ResultRowReader;

// The rows of `ItemListB` records and the aggregate they head: the owned
// lookup item and picture (stored as the ids of their rows) and the entries.
// Nothing here commits; a failed save leaves its finished steps for the
// caller's rollback.
class ItemListBDao
{
public:
    ItemListBDao() = default;

    int remove(ResultRowReader &connection, const ItemListB &record) const;
    // Deletes the entries, the row, then its lookup item and picture.
    void deleteWithChildren(ResultRowReader &connection, std::optional<int32_t> id) const;
    // Writes the difference between the stored and the edited state; parts and
    // entries inserted here get their new ids on `edited`, taken back when the
    // caller's unit of work rolls back. An update that finds no row fails.
    void save(ResultRowReader &connection, const ItemListB &stored, ItemListB &edited) const;
    // All rows, or the row of the id; parts as stubs holding only their ids,
    // entries absent.
    RecordList<ItemListB> findList(ResultRowReader &connection, std::optional<int32_t> id) const;
    // The record with its parts and entries loaded (absent entries when it has
    // none); std::out_of_range when no row has the id.
    std::shared_ptr<ItemListB> findById(
        ResultRowReader &connection, std::optional<int32_t> id) const;
    // As findById, with the parts left as stubs.
    std::shared_ptr<ItemListB> findByIdWithEntries(
        ResultRowReader &connection, std::optional<int32_t> id) const;
    void insert(ResultRowReader &connection, ItemListB &record) const;
    int update(ResultRowReader &connection, const ItemListB &record) const;

private:
    std::shared_ptr<ItemListB> first(ResultRowReader &connection, std::optional<int32_t> id) const;
    void attachEntries(ResultRowReader &connection, ItemListB &record) const;
};

} // namespace quillmere
