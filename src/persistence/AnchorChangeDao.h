#pragma once

#include "model/CompositeRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

class RecordRegistry;

// Writes composite records: the row with its lookup group and member, the owned
// lookup item, and the four child lists (pictures, link items, measure items and
// named groups), each paired by id.
class AnchorChangeDao final : public RecordChangeDao<AnchorChangeDao, CompositeRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.AnchorChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO composite_record (name, second_text, group_member_id, group_id, "
          "first_value, second_value, first_flag, second_flag, third_text, fourth_text, "
          "lookup_item_id, number) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE composite_record SET name = ?, second_text = ?, group_member_id = ?, "
          "group_id = ?, first_value = ?, second_value = ?, first_flag = ?, second_flag = ?, "
          "third_text = ?, fourth_text = ?, lookup_item_id = ?, number = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM composite_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, name, second_text, group_member_id, group_id, first_value, second_value, "
          "first_flag, second_flag, third_text, fourth_text, lookup_item_id, number "
          "FROM composite_record";
    static constexpr const char *OWNER_CONDITION = " WHERE id = ?";
    static constexpr bool GENERATED_KEY = true;

    // The stored record with its group and member taken from the registry, its
    // lookup item filled and its lists read in the order link items, measure
    // items, pictures, groups. std::out_of_range when no record has the id.
    RecordPtr load(ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const;
    // Every stored record as load gives it, reading each table once.
    RecordList<CompositeRecord> listAll(
        ResultRowReader &context, const RecordRegistry &lookups) const;
    // As listAll, with part tables that the other start-up listings share.
    RecordList<CompositeRecord> listAll(
        ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const;

    static BoundValues insertValues(const CompositeRecord &record, ParentId);
    static BoundValues updateValues(const CompositeRecord &record, ParentId);
    static std::shared_ptr<CompositeRecord> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<CompositeRecord>> &references();
    static const std::vector<PartSlot<CompositeRecord>> &parts();
    // In saving and deleting order.
    static const std::vector<ChildSlot<CompositeRecord>> &children();
};

} // namespace quillmere
