/*
 * Ties a date and a position to a shared lookup, with every value optional. Edits go through the
 * setters, which replace one field at a time and leave the rest alone, so the caller keeps id,
 * parent id and position in step. Both clone and copy give a new link that points at the same
 * lookup object.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"
#include "model/SimpleLookupA.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A dated link of an entry to a lookup record that it shares (not owns).
class EntryDatedLinkItem final : public EntityBase, public PositionedRecord
{
public:
    EntryDatedLinkItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    // Built from the id only, the same key as equals.
    std::size_t hashCode() const override;
    QString toString() const override;
    // The linked record is already compared inside fieldsEqual, so both tests give the same answer
    // here.
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<EntryDatedLinkItem> copy() const;

    std::shared_ptr<SimpleLookupA> getLinkedRecord() const { return m_linkedRecord; }
    std::optional<int32_t> getPosition() const override { return m_position; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<QDateTime> getDate() const { return m_date; }
    // Swaps which lookup is pointed at; the lookup object itself is not changed, and null clears
    // the link.
    void setLinkedRecord(std::shared_ptr<SimpleLookupA> linkedRecord)
    {
        m_linkedRecord = std::move(linkedRecord);
    }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setDate(std::optional<QDateTime> date) { m_date = std::move(date); }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<SimpleLookupA> m_linkedRecord;
    std::optional<int32_t> m_parentId;
    std::optional<int32_t> m_position;
    std::optional<QDateTime> m_date;
};

} // namespace quillmere
