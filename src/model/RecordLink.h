#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class CodedFlaggedLookup;
class DetailProfileRecord;

// Joins a DetailProfileRecord to a CodedFlaggedLookup and carries one value for
// the pair. Both ends are shared, never owned: a copy points at the same two
// records. A DetailProfileRecord owns its links, and a link may point back at a
// record that links to the first one; DetailProfileRecord says how that cycle
// is released.
class RecordLink final : public EntityBase
{
public:
    RecordLink() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class, equal ids (both absent equal) and linked records equal by
    // deepEquals.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    // Equal ids (both absent equal), then the linked records' ids present and
    // equal.
    bool sameIdentity(const IEntity *other) const override;
    // Ids, the linked records' ids, the values, then the coded lookups by
    // fieldsEqual.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<RecordLink> copy() const;
    // In the order of the linked records; both links need one (NullValueError
    // otherwise).
    int compareTo(const RecordLink &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::shared_ptr<DetailProfileRecord> &getLinkedRecord() const { return m_linkedRecord; }
    const std::shared_ptr<CodedFlaggedLookup> &getCodedLookup() const { return m_codedLookup; }
    const std::optional<float> &getValue() const { return m_value; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setLinkedRecord(std::shared_ptr<DetailProfileRecord> record)
    {
        m_linkedRecord = std::move(record);
    }
    void setCodedLookup(std::shared_ptr<CodedFlaggedLookup> lookup)
    {
        m_codedLookup = std::move(lookup);
    }
    void setValue(std::optional<float> value) { m_value = value; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<DetailProfileRecord> m_linkedRecord;
    std::shared_ptr<CodedFlaggedLookup> m_codedLookup;
    std::optional<float> m_value;
};

} // namespace quillmere
