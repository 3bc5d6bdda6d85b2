#pragma once

#include "model/PositionedImageItemB.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the pictures of an entry: each item owns an image, which owns an optional note.
class NotedItemChangeDao final : public RecordChangeDao<NotedItemChangeDao, PositionedImageItemB>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.NotedItemChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO positioned_image_item_b (parent_id, position, image_id) VALUES (?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE positioned_image_item_b SET position = ?, image_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM positioned_image_item_b WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, position, image_id FROM positioned_image_item_b";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const PositionedImageItemB &record, ParentId);
    static BoundValues updateValues(const PositionedImageItemB &record, ParentId);
    static std::shared_ptr<PositionedImageItemB> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<PositionedImageItemB>> &parts();
};

} // namespace quillmere
