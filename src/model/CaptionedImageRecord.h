#pragma once

#include "model/EntityBase.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A picture with an optional caption, owned by a record at a position in its list.
class CaptionedImageRecord final : public EntityBase
{
public:
    CaptionedImageRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and position.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, parent id and position; image and caption are compared by deepEquals only.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<CaptionedImageRecord> copy() const;
    // By position: -1, 0 or 1.
    int compareTo(const CaptionedImageRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::optional<int32_t> getId() const { return m_id; }
    std::shared_ptr<LookupItem> getCaption() const { return m_caption; }
    std::shared_ptr<ImageRecord> getImage() const { return m_image; }
    std::optional<int32_t> getPosition() const { return m_position; }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setCaption(std::shared_ptr<LookupItem> caption) { m_caption = std::move(caption); }
    void setImage(std::shared_ptr<ImageRecord> image) { m_image = std::move(image); }
    void setPosition(std::optional<int32_t> position) { m_position = position; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<ImageRecord> m_image;
    std::shared_ptr<LookupItem> m_caption;
    std::optional<int32_t> m_parentId;
    std::optional<int32_t> m_position;
};

} // namespace quillmere
