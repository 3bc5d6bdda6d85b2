#pragma once

#include "model/EntityBase.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// An entry of a lookup list with a name, a one-character code and a flag, ordered by
// name ignoring case.
class CodedFlaggedLookup final : public EntityBase
{
public:
    CodedFlaggedLookup() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and name; the code and the flag do not take part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<CodedFlaggedLookup> copy() const;
    int compareTo(const CodedFlaggedLookup &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<bool> getFlag() const { return m_flag; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<QChar> getCode() const { return m_code; }
    void setFlag(std::optional<bool> flag) { m_flag = flag; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setCode(std::optional<QChar> code) { m_code = code; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<QChar> m_code;
    std::optional<bool> m_flag = false;
};

} // namespace quillmere
