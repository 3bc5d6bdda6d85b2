#pragma once

#include "model/CaptionedImageRecord.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the captioned pictures of a detail profile: each owns an optional caption
// and an optional image side by side.
class NotedImageChangeDao final : public RecordChangeDao<NotedImageChangeDao, CaptionedImageRecord>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedImageChangeDao";
    static constexpr const char *INSERT_SQL = "INSERT INTO captioned_image_record "
                                              "(parent_id, position, caption_id, image_id) "
                                              "VALUES (?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL = "UPDATE captioned_image_record SET position = ?, "
                                              "caption_id = ?, image_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM captioned_image_record WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, parent_id, position, caption_id, "
                                              "image_id FROM captioned_image_record";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const CaptionedImageRecord &record, ParentId);
    static BoundValues updateValues(const CaptionedImageRecord &record, ParentId);
    static std::shared_ptr<CaptionedImageRecord> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<CaptionedImageRecord>> &parts();
};

} // namespace quillmere
