#pragma once

#include "model/EntryRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

class RecordRegistry;

// Writes entries: the row with the related record and the four dates, then the
// nine child lists, each paired by the children's ids and handed to the list's
// own member, in this order: pictures, labelled dates, lookup sets, link records,
// measures, coded spans, dated links, values and, last, lookup links. The vanished
// children of every list are deleted first, from the last list to the first (a
// measure goes before the link record it refers to); then the matched and new
// children are saved, from the first list to the last. A child moved from one list
// to another is thus deleted from the first and inserted into the second.
class ChildCollectionSync final : public RecordChangeDao<ChildCollectionSync, EntryRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.ChildCollectionSync";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO entry_record (related_record_id, first_date, second_date, third_date, "
          "fourth_date) VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE entry_record SET related_record_id = ?, first_date = ?, second_date = ?, "
          "third_date = ?, fourth_date = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM entry_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, related_record_id, first_date, second_date, third_date, fourth_date "
          "FROM entry_record";
    static constexpr const char *OWNER_CONDITION = " WHERE id = ?";
    static constexpr bool GENERATED_KEY = true;

    // The stored entry with its related record and the children's lookups taken
    // from the registry, and every child list read with the children's parts and
    // own children filled. std::out_of_range when no entry has the id.
    RecordPtr load(ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const;
    // Every stored entry as load gives it, reading each table once.
    RecordList<EntryRecord> listAll(ResultRowReader &context, const RecordRegistry &lookups) const;
    // As listAll, with part tables that the other start-up listings share.
    RecordList<EntryRecord> listAll(
        ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const;

    // Points each measure item of the entry at the entry's own link record of the
    // id it names (the last one, as in the stored order), in place of the stub
    // that was read, so that the item shows that record's fields and an edit of
    // the link record reaches its items. An item whose id names none keeps its
    // link. Every load and listing does this (a copy of an entry keeps it).
    static void pointMeasuresAtOwnLinkRecords(EntryRecord &record);

    static BoundValues insertValues(const EntryRecord &record, ParentId);
    static BoundValues updateValues(const EntryRecord &record, ParentId);
    static std::shared_ptr<EntryRecord> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<EntryRecord>> &references();
    // In saving and deleting order.
    static const std::vector<ChildSlot<EntryRecord>> &children();
};

} // namespace quillmere
