#pragma once

#include "model/PositionedImageItemA.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the pictures of a measure item: each item owns an image, which owns an optional
// note. Items are removed only through save(item, absent).
class GroupItemChangeDao final : public RecordChangeDao<GroupItemChangeDao, PositionedImageItemA>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.GroupItemChangeDao";
    static constexpr const char *INSERT_SQL
        = "INSERT INTO positioned_image_item_a (parent_id, position, image_id) VALUES (?, ?, ?)";
    static constexpr const char *UPDATE_SQL
        = "UPDATE positioned_image_item_a SET position = ?, image_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM positioned_image_item_a WHERE id = ?";
    static constexpr const char *SELECT_SQL
        = "SELECT id, parent_id, position, image_id FROM positioned_image_item_a";
    static constexpr const char *OWNER_CONDITION = " WHERE parent_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    static BoundValues insertValues(const PositionedImageItemA &record, ParentId);
    static BoundValues updateValues(const PositionedImageItemA &record, ParentId);
    static std::shared_ptr<PositionedImageItemA> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<PositionedImageItemA>> &parts();
};

} // namespace quillmere
