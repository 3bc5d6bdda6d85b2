#pragma once

#include "model/EntityBase.h"
#include "model/LookupItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A stored picture: the bytes of the image file, a copy scaled to a set width, a
// name, a time stamp and an owned lookup item. The byte arrays are shared by copies
// (they are never changed in place); the scaled copy takes part in no comparison.
class ImageRecord final : public EntityBase
{
public:
    ImageRecord() = default;

    // The image a stored row refers to: one holding only `storedId` when it is
    // greater than 0, else none.
    static std::shared_ptr<ImageRecord> fromStoredId(std::optional<int32_t> storedId);

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, name, file bytes and time stamp; not the scaled copy or the lookup item.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<ImageRecord> copy() const;
    int compareTo(const ImageRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<QByteArray> getImageData() const { return m_imageData; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<QString> getName() const { return m_name; }
    // Absent for a stored picture whose scaled copy is missing: views show a
    // placeholder in its place.
    std::optional<QByteArray> getScaledImageData() const { return m_scaledImageData; }
    std::optional<QDateTime> getTimestamp() const { return m_timestamp; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setImageData(std::optional<QByteArray> imageData) { m_imageData = std::move(imageData); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setScaledImageData(std::optional<QByteArray> scaledImageData)
    {
        m_scaledImageData = std::move(scaledImageData);
    }
    void setTimestamp(std::optional<QDateTime> timestamp) { m_timestamp = std::move(timestamp); }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<QByteArray> m_scaledImageData;
    std::optional<QDateTime> m_timestamp;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<QByteArray> m_imageData;
};

} // namespace quillmere
