#pragma once

#include "model/CompositeLinkItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the link items of a composite record, each with an optional owned note
// and a reference to a lookup record that this class never writes.
class NotedLinkChangeDao final : public RecordChangeDao<NotedLinkChangeDao, CompositeLinkItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedLinkChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO composite_link_item (name, flagged_lookup_id, parent_id, number, "
          "lookup_item_id) VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE composite_link_item SET name = ?, flagged_lookup_id = ?, parent_id = ?, "
          "number = ?, lookup_item_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM composite_link_item WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, name, flagged_lookup_id, parent_id, number, lookup_item_id "
          "FROM composite_link_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const CompositeLinkItem &record, ParentId);
    static BoundValues updateValues(const CompositeLinkItem &record, ParentId);
    static std::shared_ptr<CompositeLinkItem> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<CompositeLinkItem>> &references();
    static const std::vector<PartSlot<CompositeLinkItem>> &parts();
};

} // namespace quillmere
