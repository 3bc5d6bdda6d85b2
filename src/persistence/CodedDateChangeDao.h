#pragma once

#include "model/DatedMeasureRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the dated measures of an entry: `firstNumber` is the entry's id (written
// once, on insert), `secondNumber` the position, `smallNumber` the measure's code
// (required) and `value` the amount.
class CodedDateChangeDao final : public RecordChangeDao<CodedDateChangeDao, DatedMeasureRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.CodedDateChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO dated_measure_record (first_number, second_number, small_number, date, "
          "value) VALUES (?, ?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE dated_measure_record SET value = ?, second_number = ?, small_number = ?, "
          "date = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM dated_measure_record WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, first_number, second_number, "
                                              "small_number, date, value FROM dated_measure_record";
    static constexpr const char *OWNER_CONDITION = " WHERE first_number = ? ORDER BY id";
    static constexpr const char *CODE_CONDITION
        = " WHERE first_number = ? AND small_number = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    using RecordChangeDao::list;
    // The measures of one entry, only those of `code` when it is given.
    RecordList<DatedMeasureRecord> list(ResultRowReader &context, std::optional<int32_t> ownerId,
        std::optional<int16_t> code) const;

    static BoundValues insertValues(const DatedMeasureRecord &record, ParentId);
    static BoundValues updateValues(const DatedMeasureRecord &record, ParentId);
    static std::shared_ptr<DatedMeasureRecord> fromRow(const StoredRow &row);
};

} // namespace quillmere
