#pragma once

#include "model/EntityBase.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// Two measured values of a composite record for a flagged lookup that it shares,
// with an owned lookup item.
class CompositeMeasureItem final : public EntityBase
{
public:
    CompositeMeasureItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By the lookup it measures (deepEquals); the id does not take part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // The values and the lookup (by deepEquals); the lookup item by deepEquals only.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<CompositeMeasureItem> copy() const;
    // By the name of the lookup, letter case counting.
    int compareTo(const CompositeMeasureItem &other) const;
    int compareTo(const platform::Object *other) const;

    std::shared_ptr<FlaggedLookupF> getFlaggedLookup() const { return m_flaggedLookup; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    std::optional<double> getFirstValue() const { return m_firstValue; }
    std::optional<int32_t> getId() const { return m_id; }
    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<double> getSecondValue() const { return m_secondValue; }
    void setFlaggedLookup(std::shared_ptr<FlaggedLookupF> flaggedLookup)
    {
        m_flaggedLookup = std::move(flaggedLookup);
    }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setFirstValue(std::optional<double> firstValue) { m_firstValue = firstValue; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setSecondValue(std::optional<double> secondValue) { m_secondValue = secondValue; }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_parentId;
    std::shared_ptr<FlaggedLookupF> m_flaggedLookup;
    std::optional<double> m_firstValue;
    std::optional<double> m_secondValue;
    std::shared_ptr<LookupItem> m_lookupItem;
};

} // namespace quillmere
