#pragma once

#include "model/RecordLink.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the record links of a detail profile. A link's `id` is a number the
// caller gives, not a generated key, and may be absent. A profile's links are
// paired by their linked records, so a row is keyed by the profile's id and the
// linked record's id, both required (NullValueError before anything runs): saving
// or deleting one link never touches another, and a changed number is rewritten.
// The profile's id is not a field of the link; it is passed in as `parent`.
class LinkedValueChangeDao final : public RecordChangeDao<LinkedValueChangeDao, RecordLink>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.LinkedValueChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO record_link (id, parent_id, linked_record_id, value, coded_lookup_id) "
          "VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE record_link SET id = ?, value = ?, coded_lookup_id = ? "
          "WHERE parent_id = ? AND linked_record_id = ?";
    static constexpr const char *DELETE_SQL
        = "DELETE FROM record_link WHERE parent_id = ? AND linked_record_id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, linked_record_id, value, coded_lookup_id FROM record_link";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY row_id";
    static constexpr bool GENERATED_KEY = false;

    // The operations of one profile's links.
    void save(ResultRowReader &context, ParentId parent, const RecordPtr &stored,
        const RecordPtr &edited) const
    {
        saveChild(context, parent, stored, edited);
    }
    int deleteRow(ResultRowReader &context, ParentId parent, const RecordLink &record) const
    {
        return deleteRowUnder(context, record, parent);
    }
    void remove(ResultRowReader &context, ParentId parent, const RecordLink &record) const
    {
        removeUnder(context, record, parent);
    }
    void insert(ResultRowReader &context, ParentId parent, RecordLink &record) const
    {
        insertUnder(context, record, parent);
    }
    int update(ResultRowReader &context, ParentId parent, const RecordLink &record) const
    {
        return updateUnder(context, record, parent);
    }

    static BoundValues insertValues(const RecordLink &record, ParentId parent);
    static BoundValues updateValues(const RecordLink &record, ParentId parent);
    static BoundValues keyValues(const RecordLink &record, ParentId parent);
    static std::shared_ptr<RecordLink> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<RecordLink>> &references();
};

} // namespace quillmere
