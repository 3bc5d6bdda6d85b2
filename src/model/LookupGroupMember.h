#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A member entry of a lookup group: a name, a number and two flags. It does not
// refer back to its group.
class LookupGroupMember final : public EntityBase
{
public:
    LookupGroupMember() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<LookupGroupMember> copy() const;
    int compareTo(const LookupGroupMember &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<bool> getSecondFlag() const { return m_secondFlag; }
    std::optional<int32_t> getNumber() const { return m_number; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<bool> getFirstFlag() const { return m_firstFlag; }
    void setSecondFlag(std::optional<bool> secondFlag) { m_secondFlag = secondFlag; }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setFirstFlag(std::optional<bool> firstFlag) { m_firstFlag = firstFlag; }

    // The decimal text of the id; NullValueError when the member has none.
    QString idText() const;
    // The name, as lists show it.
    std::optional<QString> label() const { return m_name; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<int32_t> m_number;
    std::optional<bool> m_firstFlag = false;
    std::optional<bool> m_secondFlag = true;
};

} // namespace quillmere
