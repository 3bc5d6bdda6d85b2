#pragma once

#include "model/EntryDatedLinkItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the dated links of an entry; the entry's id is written once, on insert.
class LinkedDateChangeDao final : public RecordChangeDao<LinkedDateChangeDao, EntryDatedLinkItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.LinkedDateChangeDao";
    static constexpr const char *INSERT_SQL = "INSERT INTO entry_dated_link_item "
                                              "(parent_id, position, linked_record_id, date) "
                                              "VALUES (?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL = "UPDATE entry_dated_link_item SET "
                                              "linked_record_id = ?, position = ?, date = ? "
                                              "WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_dated_link_item WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, parent_id, position, linked_record_id, "
                                              "date FROM entry_dated_link_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const EntryDatedLinkItem &record, ParentId);
    static BoundValues updateValues(const EntryDatedLinkItem &record, ParentId);
    static std::shared_ptr<EntryDatedLinkItem> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<EntryDatedLinkItem>> &references();
};

} // namespace quillmere
