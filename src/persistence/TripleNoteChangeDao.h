/*
 * Declares the SQL for lookup sets together with the functions that bind and read its columns. The
 * link between them is position alone: a change to a column list must be repeated in insertValues,
 * updateValues or fromRow, or values land in the wrong columns.
 */
#pragma once

#include "model/EntryLookupSetItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the lookup sets of an entry with their three owned lookup items.
class TripleNoteChangeDao final : public RecordChangeDao<TripleNoteChangeDao, EntryLookupSetItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.TripleNoteChangeDao";
    // Eight columns and eight placeholders, filled by insertValues in this order.
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_lookup_set_item (parent_id, text, position, first_date, second_date, "
          "first_lookup_id, second_lookup_id, third_lookup_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    // Seven columns are set and the eighth placeholder is the id. parent_id is missing on purpose
    // of the binding in updateValues, which does not supply it.
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_lookup_set_item SET text = ?, position = ?, first_date = ?, "
          "second_date = ?, first_lookup_id = ?, second_lookup_id = ?, third_lookup_id = ? "
          "WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_lookup_set_item WHERE id = ?";
    // fromRow reads these as columns 0 to 8.
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, text, position, first_date, second_date, first_lookup_id, "
          "second_lookup_id, third_lookup_id FROM entry_lookup_set_item";
    // The leading space lets the condition follow SELECT_SQL directly.
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    // Goes with INSERT_SQL, which names no id column.
    static constexpr bool GENERATED_KEY = true;

    // The text is required (NullValueError before anything runs).
    static BoundValues insertValues(const EntryLookupSetItem &record, ParentId);
    // Unlike insertValues, this does not check that the text is present.
    static BoundValues updateValues(const EntryLookupSetItem &record, ParentId);
    static std::shared_ptr<EntryLookupSetItem> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<EntryLookupSetItem>> &parts();
};

} // namespace quillmere
