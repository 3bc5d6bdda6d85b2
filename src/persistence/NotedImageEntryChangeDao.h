#pragma once

#include "model/NamedLookupRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the named lookup records of a group, each with an optional note and an
// optional image side by side.
class NotedImageEntryChangeDao final
    : public RecordChangeDao<NotedImageEntryChangeDao, NamedLookupRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedImageEntryChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO named_lookup_record (parent_id, name, number, lookup_item_id, image_id) "
          "VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE named_lookup_record SET parent_id = ?, name = ?, number = ?, "
          "lookup_item_id = ?, image_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM named_lookup_record WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, parent_id, name, number, "
                                              "lookup_item_id, image_id FROM named_lookup_record";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const NamedLookupRecord &record, ParentId);
    static BoundValues updateValues(const NamedLookupRecord &record, ParentId);
    static std::shared_ptr<NamedLookupRecord> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<NamedLookupRecord>> &parts();
};

} // namespace quillmere
