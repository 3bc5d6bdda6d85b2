#pragma once

#include "model/EntityBase.h"
#include "model/ImageRecord.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A picture owned by a record at a 1-based position in its list.
class PositionedImageItemA final : public EntityBase
{
public:
    PositionedImageItemA() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and position.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, parent id and position; the image is compared by deepEquals only.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<PositionedImageItemA> copy() const;
    // By position: -1, 0 or 1.
    int compareTo(const PositionedImageItemA &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<int32_t> getId() const { return m_id; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::shared_ptr<ImageRecord> getImage() const { return m_image; }
    std::optional<int32_t> getPosition() const { return m_position; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setImage(std::shared_ptr<ImageRecord> image) { m_image = std::move(image); }
    void setPosition(std::optional<int32_t> position) { m_position = position; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<ImageRecord> m_image;
    std::optional<int32_t> m_parentId;
    std::optional<int32_t> m_position;
};

} // namespace quillmere
