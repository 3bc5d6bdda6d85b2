#pragma once

#include "model/EntityBase.h"
#include "model/LookupGroupMember.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A lookup entry with a name and two flags that owns a list of member entries.
// The member list takes part in no comparison; copies hold copies of the members.
class LookupGroup final : public EntityBase
{
public:
    LookupGroup() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and name.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    // The own fields; the member list is not compared.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<LookupGroup> copy() const;
    int compareTo(const LookupGroup &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<bool> getSecondFlag() const { return m_secondFlag; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    RecordList<LookupGroupMember> getMembers() const { return m_members; }
    std::optional<bool> getFirstFlag() const { return m_firstFlag; }
    void setSecondFlag(std::optional<bool> secondFlag) { m_secondFlag = secondFlag; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setMembers(RecordList<LookupGroupMember> members) { m_members = std::move(members); }
    void setFirstFlag(std::optional<bool> firstFlag) { m_firstFlag = firstFlag; }

private:
    std::optional<int32_t> m_id;
    RecordList<LookupGroupMember> m_members;
    std::optional<QString> m_name;
    std::optional<bool> m_firstFlag = false;
    std::optional<bool> m_secondFlag = true;
};

} // namespace quillmere
