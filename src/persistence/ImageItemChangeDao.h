#pragma once

#include "model/PositionedImageItemC.h"
#include "persistence/RecordChangeDao.h"

namespace quillmere {

// Writes the picture items of a composite record: each owns an image, which owns
// an optional note. An item that belongs to one of the record's groups carries the
// group's id as well, and is listed with the group rather than with the record.
class ImageItemChangeDao final : public RecordChangeDao<ImageItemChangeDao, PositionedImageItemC>
{
public:
    static constexpr const char *LOGGER_NAME = "quillmere.persistence.ImageItemChangeDao";
    static constexpr const char *INSERT_SQL = "INSERT INTO positioned_image_item_c "
                                              "(parent_id, group_id, position, image_id) "
                                              "VALUES (?, ?, ?, ?)";
    static constexpr const char *UPDATE_SQL = "UPDATE positioned_image_item_c SET group_id = ?, "
                                              "position = ?, image_id = ? WHERE id = ?";
    static constexpr const char *DELETE_SQL = "DELETE FROM positioned_image_item_c WHERE id = ?";
    static constexpr const char *SELECT_SQL = "SELECT id, image_id, position, parent_id, group_id "
                                              "FROM positioned_image_item_c";
    // The record's own items, without those of its groups.
    static constexpr const char *OWNER_CONDITION
        = " WHERE parent_id = ? AND group_id IS NULL ORDER BY id";
    static constexpr const char *GROUP_CONDITION = " WHERE group_id = ? ORDER BY id";
    static constexpr bool GENERATED_KEY = true;

    // The items of one group.
    RecordList<PositionedImageItemC> listByGroup(
        ResultRowReader &context, std::optional<int32_t> groupId) const;

    static BoundValues insertValues(const PositionedImageItemC &record, ParentId);
    static BoundValues updateValues(const PositionedImageItemC &record, ParentId);
    static std::shared_ptr<PositionedImageItemC> fromRow(const StoredRow &row);
    static const std::vector<PartSlot<PositionedImageItemC>> &parts();
};

} // namespace quillmere
