#pragma once

#include "model/NamedGroupRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the named groups of a composite record: each owns an optional note, refers
// to a lookup record, and holds its named lookup records and its picture items.
class NotedParentChangeDao final : public RecordChangeDao<NotedParentChangeDao, NamedGroupRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedParentChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO named_group_record (parent_id, name, number, flagged_lookup_id, "
          "lookup_item_id) VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE named_group_record SET parent_id = ?, name = ?, number = ?, "
          "flagged_lookup_id = ?, lookup_item_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM named_group_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, name, number, flagged_lookup_id, lookup_item_id "
          "FROM named_group_record";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const NamedGroupRecord &record, ParentId);
    static BoundValues updateValues(const NamedGroupRecord &record, ParentId);
    static std::shared_ptr<NamedGroupRecord> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<NamedGroupRecord>> &references();
    static const std::vector<PartSlot<NamedGroupRecord>> &parts();
    // The named lookup records (by id, owner `parentId`), then the picture items (by
    // id, owner `groupId`).
    static const std::vector<ChildSlot<NamedGroupRecord>> &children();
};

} // namespace quillmere
