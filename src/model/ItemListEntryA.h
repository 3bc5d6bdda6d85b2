#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class TextProfileRecord;

// An entry of an ItemListA: it points to a TextProfileRecord that it shares
// with the registry, and keeps its position in the list. `number` holds the id
// of the list that owns it.
class ItemListEntryA final : public EntityBase, public PositionedRecord
{
public:
    ItemListEntryA() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class, equal ids (both absent equal) and linked records equal by
    // deepEquals.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    // Both ids present and equal, and the linked records the same identity (or
    // both absent).
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    // The copy shares the linked record.
    std::shared_ptr<ItemListEntryA> copy() const;
    // By position as numbers; both positions must be present.
    int compareTo(const ItemListEntryA &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::shared_ptr<TextProfileRecord> &getLinkedRecord() const { return m_linkedRecord; }
    const std::optional<int32_t> &getNumber() const { return m_number; }
    std::optional<int32_t> getPosition() const override { return m_position; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setLinkedRecord(std::shared_ptr<TextProfileRecord> record)
    {
        m_linkedRecord = std::move(record);
    }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<TextProfileRecord> m_linkedRecord;
    std::optional<int32_t> m_number;
    std::optional<int32_t> m_position;
};

} // namespace quillmere
