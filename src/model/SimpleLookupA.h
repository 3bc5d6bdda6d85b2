#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// An entry of a lookup list made of an id and a name, ordered by name ignoring case.
class SimpleLookupA final : public EntityBase
{
public:
    SimpleLookupA() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and name.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<SimpleLookupA> copy() const;
    int compareTo(const SimpleLookupA &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
};

} // namespace quillmere
