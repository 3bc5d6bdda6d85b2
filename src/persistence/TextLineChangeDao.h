#pragma once

#include "model/KeyedTextRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the keyed text lines of a parent record (its `number` is the parent's id).
// Lines are removed only through save(line, absent).
class TextLineChangeDao final : public RecordChangeDao<TextLineChangeDao, KeyedTextRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.TextLineChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO keyed_text_record (number, key_text, text) VALUES (?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE keyed_text_record SET key_text = ?, text = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM keyed_text_record WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, number, key_text, text FROM keyed_text_record";
    static constexpr const char *OWNER_CONDITION = " WHERE number = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    // The key text is required (NullValueError before anything runs).
    static BoundValues insertValues(const KeyedTextRecord &record, ParentId);
    static BoundValues updateValues(const KeyedTextRecord &record, ParentId);
    static std::shared_ptr<KeyedTextRecord> fromRow(const StoredRow &row);
};

} // namespace quillmere
