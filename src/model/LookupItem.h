#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// An entry of a lookup list: its id and the text shown for it. Every record that
// refers to a lookup entry owns its own LookupItem; copies of the holder make a new one.
class LookupItem final : public EntityBase
{
public:
    LookupItem() = default;

    // The item a stored row refers to: one holding only `storedId` when it is
    // greater than 0, else none (0 and NULL both mean "no entry").
    static std::shared_ptr<LookupItem> fromStoredId(std::optional<int32_t> storedId);

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id only; the name does not take part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    // Both ids present and equal, and equal names: two items without an id never match.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<LookupItem> copy() const;

    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
};

} // namespace quillmere
