/*
 * Describes a named entry that owns two further records, and the ways to compare, copy and sort
 * it. Values and pointers are stored as given, without a check, and each may be absent. The three
 * depths of comparison build on each other, from the id to the whole entry, so a new field must be
 * placed in one of them and in copy.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A named entry with an owned picture and lookup item, ordered by name ignoring case.
class NamedLookupRecord final : public EntityBase
{
public:
    NamedLookupRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    // Follows equals and depends on the id only.
    std::size_t hashCode() const override;
    QString toString() const override;
    // The full comparison: fieldsEqual first, then the parent id and the owned records.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, name and number; the parent id and the owned records by deepEquals only.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<NamedLookupRecord> copy() const;
    int compareTo(const NamedLookupRecord &other) const;
    // Goes through requireSameClass before the other object is read as an entry.
    int compareTo(const platform::Object *other) const;

    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    // Hands out the entry's own picture, so a caller that wants to edit it freely should copy the
    // entry first.
    std::shared_ptr<ImageRecord> getImage() const { return m_image; }
    std::optional<int32_t> getNumber() const { return m_number; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setImage(std::shared_ptr<ImageRecord> image) { m_image = std::move(image); }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<ImageRecord> m_image;
    std::shared_ptr<LookupItem> m_lookupItem;
    // Two entries may differ here and still pass fieldsEqual.
    std::optional<int32_t> m_parentId;
    std::optional<QString> m_name;
    // An absent number is not the same as 0.
    std::optional<int32_t> m_number;
};

} // namespace quillmere
