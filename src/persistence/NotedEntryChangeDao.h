#pragma once

#include "model/EntryLabelledDateItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the labelled dates of an entry with their owned lookup item.
class NotedEntryChangeDao final : public RecordChangeDao<NotedEntryChangeDao, EntryLabelledDateItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedEntryChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_labelled_date_item (parent_id, text, position, date, lookup_item_id) "
          "VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_labelled_date_item SET text = ?, position = ?, date = ?, "
          "lookup_item_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_labelled_date_item WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, parent_id, text, position, date, "
                                              "lookup_item_id FROM entry_labelled_date_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    // The text is required on insert and update (NullValueError before anything runs).
    static BoundValues insertValues(const EntryLabelledDateItem &record, ParentId);
    static BoundValues updateValues(const EntryLabelledDateItem &record, ParentId);
    static std::shared_ptr<EntryLabelledDateItem> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<EntryLabelledDateItem>> &parts();
};

} // namespace quillmere
