/*
 * Keeps the values of one span, each of which may be absent. A new record starts with none of
 * them, and the setters store what they get without checking it. Code that holds the record as an
 * IEntity duplicates it through clone, which forwards to copy, while code that knows only
 * PositionedRecord can still read and set its place.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"
#include "model/SimpleLookupB.h"

#include <QChar>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A coded span of an entry: two dates, a text and a one-letter code, linked to a
// lookup record that it shares (not owns).
class EntryCodedSpanItem final : public EntityBase, public PositionedRecord
{
public:
    EntryCodedSpanItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    // Must use the same key as equals, or equal spans could land in different buckets of a hash
    // table.
    std::size_t hashCode() const override;
    QString toString() const override;
    // Needs no step beyond fieldsEqual, because that test already goes into the linked record.
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<EntryCodedSpanItem> copy() const;

    std::optional<QString> getText() const { return m_text; }
    std::optional<QDateTime> getFirstDate() const { return m_firstDate; }
    std::optional<int32_t> getPosition() const override { return m_position; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<QChar> getCode() const { return m_code; }
    std::optional<QDateTime> getSecondDate() const { return m_secondDate; }
    std::shared_ptr<SimpleLookupB> getLinkedRecord() const { return m_linkedRecord; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    void setFirstDate(std::optional<QDateTime> firstDate) { m_firstDate = std::move(firstDate); }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    // Changes the key of equals and hashCode, so a span held in a hash table must be taken out
    // before its id changes.
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setCode(std::optional<QChar> code) { m_code = code; }
    void setSecondDate(std::optional<QDateTime> secondDate)
    {
        m_secondDate = std::move(secondDate);
    }
    void setLinkedRecord(std::shared_ptr<SimpleLookupB> linkedRecord)
    {
        m_linkedRecord = std::move(linkedRecord);
    }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_parentId;
    std::optional<int32_t> m_position;
    // May be null; holding it keeps the lookup alive even after its other holders let go.
    std::shared_ptr<SimpleLookupB> m_linkedRecord;
    std::optional<QDateTime> m_firstDate;
    std::optional<QDateTime> m_secondDate;
    std::optional<QString> m_text;
    std::optional<QChar> m_code;
};

} // namespace quillmere
