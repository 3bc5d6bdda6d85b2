/*
 * Holds one record whose fields may each be absent, and offers several grades of comparison over
 * them. The setters store what they are given without a check, and the getters hand back the
 * stored value or pointer. The virtual clone and deepEquals only forward to copy and fieldsEqual,
 * which do the work.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/FlaggedLookupG.h"
#include "model/LookupItem.h"

#include <QChar>
#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A named record with three one-character codes, a number and a calendar date; it
// shares a flagged lookup and owns a lookup item. Ordered by name ignoring case.
class NamedCodeRecord final : public EntityBase
{
public:
    NamedCodeRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    // Built from the same id as equals; change the two together.
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual already covers each field of this class, so no deeper pass is left to do. A new
    // field left out of fieldsEqual would escape both checks.
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    // Looks at the id and at no other field, so other edits to a record do not affect the answer.
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<NamedCodeRecord> copy() const;
    int compareTo(const NamedCodeRecord &other) const;
    // Checks the class through requireSameClass, then hands over to the overload above.
    int compareTo(const platform::Object *other) const;

    std::optional<QDate> getCalendarDate() const { return m_calendarDate; }
    // Gives out the record's own item, not a copy: an edit through this pointer changes the
    // record.
    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<QChar> getThirdCode() const { return m_thirdCode; }
    std::optional<int32_t> getNumber() const { return m_number; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    std::shared_ptr<FlaggedLookupG> getLinkedRecord() const { return m_linkedRecord; }
    // A QChar is one UTF-16 code unit, so a character that needs a surrogate pair does not fit in
    // a code.
    std::optional<QChar> getFirstCode() const { return m_firstCode; }
    std::optional<QChar> getSecondCode() const { return m_secondCode; }
    void setCalendarDate(std::optional<QDate> calendarDate)
    {
        m_calendarDate = std::move(calendarDate);
    }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setThirdCode(std::optional<QChar> thirdCode) { m_thirdCode = thirdCode; }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setLinkedRecord(std::shared_ptr<FlaggedLookupG> linkedRecord)
    {
        m_linkedRecord = std::move(linkedRecord);
    }
    void setFirstCode(std::optional<QChar> firstCode) { m_firstCode = firstCode; }
    void setSecondCode(std::optional<QChar> secondCode) { m_secondCode = secondCode; }

private:
    // Absent and 0 are different states.
    std::optional<int32_t> m_id;
    // Copies of this record point to the same object.
    std::shared_ptr<FlaggedLookupG> m_linkedRecord;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<QString> m_name;
    std::optional<QChar> m_firstCode;
    std::optional<QChar> m_secondCode;
    std::optional<QChar> m_thirdCode;
    std::optional<int32_t> m_number;
    // An empty optional and a stored null QDate are two different values.
    std::optional<QDate> m_calendarDate;
};

} // namespace quillmere
