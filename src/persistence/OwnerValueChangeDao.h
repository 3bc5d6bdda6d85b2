#pragma once

#include "model/ItemListEntryA.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the entries of an item list: `number` holds the list's id, `linkedRecord`
// the chosen profile and `position` the entry's place in the list.
class OwnerValueChangeDao final : public RecordChangeDao<OwnerValueChangeDao, ItemListEntryA>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.OwnerValueChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO item_list_entry_a "
          "(number, linked_record_id, position) VALUES (?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE item_list_entry_a SET linked_record_id = ?, position = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM item_list_entry_a WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, number, linked_record_id, position FROM item_list_entry_a";
    static constexpr const char *OWNER_CONDITION = " WHERE number = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const ItemListEntryA &record, ParentId);
    static BoundValues updateValues(const ItemListEntryA &record, ParentId);
    static std::shared_ptr<ItemListEntryA> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<ItemListEntryA>> &references();
};

} // namespace quillmere
