#pragma once

#include "model/EntryLookupLinkItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the lookup links of an entry. Each link owns its lookup item, which is
// written before the link's row refers to it; the entry's id is written once, on
// insert.
class LookupLinkChangeDao final : public RecordChangeDao<LookupLinkChangeDao, EntryLookupLinkItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.LookupLinkChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_lookup_link_item "
          "(parent_id, lookup_item_id, amount) VALUES (?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_lookup_link_item SET lookup_item_id = ?, amount = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_lookup_link_item WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, lookup_item_id, amount FROM entry_lookup_link_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const EntryLookupLinkItem &record, ParentId);
    static BoundValues updateValues(const EntryLookupLinkItem &record, ParentId);
    static std::shared_ptr<EntryLookupLinkItem> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<EntryLookupLinkItem>> &parts();
};

} // namespace quillmere
