#pragma once

#include "model/PositionedLinkRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the link records of an entry (`firstNumber` is the entry's id): each owns
// an optional image and an optional note and holds its keyed text lines.
class LineGroupChangeDao final : public RecordChangeDao<LineGroupChangeDao, PositionedLinkRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.LineGroupChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO positioned_link_record (first_number, name, position, first_date, "
          "second_date, first_link_id, second_link_id, third_link_id, fourth_link_id, "
          "fifth_link_id, first_part_id, second_number, third_number, fourth_number, "
          "fifth_number, sixth_number, second_part_id) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE positioned_link_record SET first_number = ?, name = ?, position = ?, "
          "first_date = ?, second_date = ?, first_link_id = ?, second_link_id = ?, "
          "third_link_id = ?, fourth_link_id = ?, fifth_link_id = ?, first_part_id = ?, "
          "second_number = ?, third_number = ?, fourth_number = ?, fifth_number = ?, "
          "sixth_number = ?, second_part_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM positioned_link_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, first_number, name, position, first_date, second_date, first_link_id, "
          "second_link_id, third_link_id, fourth_link_id, fifth_link_id, first_part_id, "
          "second_number, third_number, fourth_number, fifth_number, sixth_number, "
          "second_part_id FROM positioned_link_record";
    static constexpr const char *OWNER_CONDITION = " WHERE first_number = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const PositionedLinkRecord &record, ParentId);
    static BoundValues updateValues(const PositionedLinkRecord &record, ParentId);
    static std::shared_ptr<PositionedLinkRecord> fromRow(const StoredRow &row);
    static const std::vector<ReferenceSlot<PositionedLinkRecord>> &references();
    // The note, then the image.
    static const std::vector<PartSlot<PositionedLinkRecord>> &parts();
    // The text lines, by id; a new one without an owner number gets the record's id.
    static const std::vector<ChildSlot<PositionedLinkRecord>> &children();
};

} // namespace quillmere
