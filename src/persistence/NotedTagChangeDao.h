#pragma once

#include "model/CompositeMeasureItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the measure items of a composite record, each with an optional owned note
// and a reference to a lookup record that this class never writes. A stored value
// of 0 reads back as absent.
class NotedTagChangeDao final : public RecordChangeDao<NotedTagChangeDao, CompositeMeasureItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedTagChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO composite_measure_item (parent_id, flagged_lookup_id, first_value, "
          "second_value, lookup_item_id) VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE composite_measure_item SET parent_id = ?, flagged_lookup_id = ?, "
          "first_value = ?, second_value = ?, lookup_item_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM composite_measure_item WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, flagged_lookup_id, first_value, second_value, lookup_item_id "
          "FROM composite_measure_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const CompositeMeasureItem &record, ParentId);
    static BoundValues updateValues(const CompositeMeasureItem &record, ParentId);
    static std::shared_ptr<CompositeMeasureItem> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<CompositeMeasureItem>> &references();
    static const std::vector<PartSlot<CompositeMeasureItem>> &parts();
};

} // namespace quillmere
