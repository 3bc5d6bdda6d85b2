#pragma once

#include "model/DetailProfileRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

class RecordRegistry;

// Writes detail profiles: the row with its four lookup references, the owned note
// and picture, the record links (paired by the linked profile's id) and the
// captioned pictures (paired by id).
class CompositeChangeDao final : public RecordChangeDao<CompositeChangeDao, DetailProfileRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.CompositeChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO detail_profile_record (name, first_link_id, second_link_id, "
          "third_link_id, second_text, third_text, fourth_text, fifth_text, sixth_text, "
          "first_flag, second_flag, first_number, second_number, third_number, fourth_number, "
          "fifth_number, sixth_number, seventh_number, fourth_link_id, third_flag, "
          "first_part_id, second_part_id, fourth_flag) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE detail_profile_record SET name = ?, first_link_id = ?, second_link_id = ?, "
          "third_link_id = ?, second_text = ?, third_text = ?, fourth_text = ?, fifth_text = ?, "
          "sixth_text = ?, first_flag = ?, second_flag = ?, first_number = ?, "
          "second_number = ?, third_number = ?, fourth_number = ?, fifth_number = ?, "
          "sixth_number = ?, seventh_number = ?, fourth_link_id = ?, third_flag = ?, "
          "first_part_id = ?, second_part_id = ?, fourth_flag = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM detail_profile_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, name, first_link_id, second_link_id, third_link_id, second_text, "
          "third_text, fourth_text, fifth_text, sixth_text, first_flag, second_flag, "
          "first_number, second_number, third_number, fourth_number, fifth_number, "
          "sixth_number, seventh_number, fourth_link_id, third_flag, first_part_id, "
          "second_part_id, fourth_flag FROM detail_profile_record";
    static constexpr const char *OWNER_CONDITION = " WHERE id = ?";
    static constexpr bool GENERATED_KEY = true;

    // The stored profile with its lookups taken from the cache, its parts filled
    // and both child lists read. std::out_of_range when no profile has the id.
    RecordPtr load(ResultRowReader &context, int32_t id, const RecordRegistry &lookups) const;
    // Every stored profile as load gives it, reading each table once.
    RecordList<DetailProfileRecord> listAll(
        ResultRowReader &context, const RecordRegistry &lookups) const;
    // As listAll, with part tables that the other start-up listings share.
    RecordList<DetailProfileRecord> listAll(
        ResultRowReader &context, const RecordRegistry &lookups, StoredPartTables &tables) const;

    static BoundValues insertValues(const DetailProfileRecord &record, ParentId);
    static BoundValues updateValues(const DetailProfileRecord &record, ParentId);
    static std::shared_ptr<DetailProfileRecord> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<DetailProfileRecord>> &references();
    static const std::vector<PartSlot<DetailProfileRecord>> &parts();
    static const std::vector<ChildSlot<DetailProfileRecord>> &children();
};

} // namespace quillmere
