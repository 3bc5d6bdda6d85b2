#pragma once

#include "model/EntryCodedSpanItem.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the coded spans of an entry; the entry's id is written once, on insert.
class DateRangeChangeDao final : public RecordChangeDao<DateRangeChangeDao, EntryCodedSpanItem>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.DateRangeChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_coded_span_item (parent_id, position, linked_record_id, first_date, "
          "second_date, text, code) VALUES (?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_coded_span_item SET linked_record_id = ?, position = ?, first_date = ?, "
          "second_date = ?, text = ?, code = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_coded_span_item WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, position, linked_record_id, first_date, second_date, text, code "
          "FROM entry_coded_span_item";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const EntryCodedSpanItem &record, ParentId);
    static BoundValues updateValues(const EntryCodedSpanItem &record, ParentId);
    static std::shared_ptr<EntryCodedSpanItem> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<EntryCodedSpanItem>> &references();
};

} // namespace quillmere
