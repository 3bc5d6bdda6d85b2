/*
 * Keeps a group's values next to the records that hang from it, and declares how groups are
 * compared, copied and sorted. Copying treats the shared lookup and the owned records differently,
 * so the kind of ownership of a new member decides how copy must handle it. Setters neither check
 * their input nor touch other fields: setting an id, for one, does not update the parent ids of
 * the records in the lists.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/FlaggedLookupB.h"
#include "model/LookupItem.h"
#include "model/NamedLookupRecord.h"
#include "model/PositionedImageItemC.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A named group of a composite record: it shares a flagged lookup and owns a lookup
// item, its picture items and its named lookup records. Ordered by name ignoring case.
class NamedGroupRecord final : public EntityBase
{
public:
    NamedGroupRecord() = default;

    // Returns the result of copy as an IEntity pointer; callers that know the type can call copy
    // and keep it.
    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    // Has to agree with equals, so it depends on the id only.
    std::size_t hashCode() const override;
    QString toString() const override;
    // Adds the lookup item and both lists to what fieldsEqual covers.
    bool deepEquals(const IEntity *other) const override;
    // Ignores the values and the contents; only the id counts.
    bool sameIdentity(const IEntity *other) const override;
    // The values and the lookup (by deepEquals); not the owned item or the lists.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<NamedGroupRecord> copy() const;
    int compareTo(const NamedGroupRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    RecordList<PositionedImageItemC> getGroupItems() const { return m_groupItems; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getNumber() const { return m_number; }
    RecordList<NamedLookupRecord> getLookupRecords() const { return m_lookupRecords; }
    std::optional<int32_t> getId() const { return m_id; }
    // The object behind this pointer is also used by copies of the group, so an edit through it
    // reaches them as well.
    std::shared_ptr<FlaggedLookupB> getFlaggedLookup() const { return m_flaggedLookup; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setGroupItems(RecordList<PositionedImageItemC> groupItems)
    {
        m_groupItems = std::move(groupItems);
    }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setLookupRecords(RecordList<NamedLookupRecord> lookupRecords)
    {
        m_lookupRecords = std::move(lookupRecords);
    }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setFlaggedLookup(std::shared_ptr<FlaggedLookupB> flaggedLookup)
    {
        m_flaggedLookup = std::move(flaggedLookup);
    }

private:
    std::optional<int32_t> m_id;
    // Shared, not owned: copy takes over the pointer.
    std::shared_ptr<FlaggedLookupB> m_flaggedLookup;
    // Owned: copy makes a new item for the new group.
    std::shared_ptr<LookupItem> m_lookupItem;
    RecordList<PositionedImageItemC> m_groupItems;
    RecordList<NamedLookupRecord> m_lookupRecords;
    // Compared by fieldsEqual, so the same group under another parent id counts as changed.
    std::optional<int32_t> m_parentId;
    std::optional<QString> m_name;
    std::optional<int32_t> m_number;
};

} // namespace quillmere
