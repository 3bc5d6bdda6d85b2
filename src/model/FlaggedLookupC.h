/*
 * Holds one lookup entry whose id, name and flags can each be absent, and offers equality tests of
 * differing strength over them. The entry owns no child records, so deepEquals has nothing to add
 * and forwards to fieldsEqual, just as clone forwards to copy. Getters return values, so outside
 * code changes the entry only through its setters.
 */
#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// An entry of a lookup list with a name and two flags, ordered by name.
class FlaggedLookupC final : public EntityBase
{
public:
    FlaggedLookupC() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and name; the flags do not take part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<FlaggedLookupC> copy() const;
    int compareTo(const FlaggedLookupC &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<bool> getFirstFlag() const { return m_firstFlag; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<bool> getSecondFlag() const { return m_secondFlag; }
    void setFirstFlag(std::optional<bool> firstFlag) { m_firstFlag = firstFlag; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setSecondFlag(std::optional<bool> secondFlag) { m_secondFlag = secondFlag; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    // A new entry starts with this flag true and the second false, while id and name start absent.
    // Absent remains a third state that a setter can restore.
    std::optional<bool> m_firstFlag = true;
    std::optional<bool> m_secondFlag = false;
};

} // namespace quillmere
