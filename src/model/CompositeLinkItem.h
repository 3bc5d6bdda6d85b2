#pragma once

#include "model/EntityBase.h"
#include "model/FlaggedLookupA.h"
#include "model/LookupItem.h"
#include "model/PositionedRecord.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A named link of a composite record to a flagged lookup that it shares, with an
// owned lookup item. Its number is its position in the composite's list.
class CompositeLinkItem final : public EntityBase, public PositionedRecord
{
public:
    CompositeLinkItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and number.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // The values and the lookup (by deepEquals); the lookup item by deepEquals only.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<CompositeLinkItem> copy() const;
    int compareTo(const CompositeLinkItem &other) const;
    int compareTo(const platform::Object *other) const;

    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<int32_t> getNumber() const { return m_number; }
    std::optional<QString> getName() const { return m_name; }
    std::shared_ptr<FlaggedLookupA> getFlaggedLookup() const { return m_flaggedLookup; }
    // The position among the siblings is kept in number.
    std::optional<int32_t> getPosition() const override { return m_number; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setFlaggedLookup(std::shared_ptr<FlaggedLookupA> flaggedLookup)
    {
        m_flaggedLookup = std::move(flaggedLookup);
    }
    void setPosition(std::optional<int32_t> position) override { m_number = position; }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_parentId;
    std::shared_ptr<FlaggedLookupA> m_flaggedLookup;
    std::optional<QString> m_name;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<int32_t> m_number;
};

} // namespace quillmere
