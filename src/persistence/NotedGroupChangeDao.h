#pragma once

#include "model/EntryMeasureItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the measure items of an entry: each owns an optional note and holds its
// picture items.
class NotedGroupChangeDao final : public RecordChangeDao<NotedGroupChangeDao, EntryMeasureItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedGroupChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_measure_item (parent_id, date, first_link_id, second_link_id, "
          "first_measure, second_measure, third_measure, text, number, sequence, "
          "lookup_item_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_measure_item SET date = ?, first_link_id = ?, second_link_id = ?, "
          "first_measure = ?, second_measure = ?, third_measure = ?, text = ?, number = ?, "
          "sequence = ?, lookup_item_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_measure_item WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, date, first_link_id, second_link_id, first_measure, "
          "second_measure, third_measure, text, number, sequence, lookup_item_id "
          "FROM entry_measure_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const EntryMeasureItem &record, ParentId);
    static BoundValues updateValues(const EntryMeasureItem &record, ParentId);
    static std::shared_ptr<EntryMeasureItem> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<EntryMeasureItem>> &references();
    static const std::vector<PartSlot<EntryMeasureItem>> &parts();
    // The picture items, by id; a new one without a parent id gets the item's id.
    static const std::vector<ChildSlot<EntryMeasureItem>> &children();
};

} // namespace quillmere
