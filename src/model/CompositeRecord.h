#pragma once

#include "model/CompositeLinkItem.h"
#include "model/CompositeMeasureItem.h"
#include "model/EntityBase.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/PositionedImageItemC.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// The largest record of its group: four texts, two values, two flags and a number,
// shared references to a lookup group and one of its members (compared by
// deepEquals), an owned lookup item and four child lists. The two flags read as
// false while they are absent.
class CompositeRecord final : public EntityBase
{
public:
    CompositeRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // The flags are compared as their getters read them, so an absent flag equals false.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<CompositeRecord> copy() const;
    // The record without its lookup item and child lists (shared references kept).
    std::shared_ptr<CompositeRecord> copyWithoutChildren() const;
    int compareTo(const CompositeRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<QString> getThirdText() const { return m_thirdText; }
    std::shared_ptr<LookupGroup> getGroup() const { return m_group; }
    // False while the flag is absent.
    bool getFirstFlag() const { return m_firstFlag.value_or(false); }
    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<QString> getName() const { return m_name; }
    std::optional<int32_t> getId() const { return m_id; }
    RecordList<PositionedImageItemC> getImageItems() const { return m_imageItems; }
    std::optional<double> getSecondValue() const { return m_secondValue; }
    std::optional<double> getFirstValue() const { return m_firstValue; }
    std::optional<QString> getSecondText() const { return m_secondText; }
    // False while the flag is absent.
    bool getSecondFlag() const { return m_secondFlag.value_or(false); }
    std::optional<QString> getFourthText() const { return m_fourthText; }
    std::shared_ptr<LookupGroupMember> getGroupMember() const { return m_groupMember; }
    RecordList<CompositeLinkItem> getLinkItems() const { return m_linkItems; }
    RecordList<CompositeMeasureItem> getMeasureItems() const { return m_measureItems; }
    std::optional<int32_t> getNumber() const { return m_number; }
    RecordList<NamedGroupRecord> getGroups() const { return m_groups; }
    void setThirdText(std::optional<QString> thirdText) { m_thirdText = std::move(thirdText); }
    void setGroup(std::shared_ptr<LookupGroup> group) { m_group = std::move(group); }
    void setFirstFlag(std::optional<bool> firstFlag) { m_firstFlag = firstFlag; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setImageItems(RecordList<PositionedImageItemC> imageItems)
    {
        m_imageItems = std::move(imageItems);
    }
    void setSecondValue(std::optional<double> secondValue) { m_secondValue = secondValue; }
    void setFirstValue(std::optional<double> firstValue) { m_firstValue = firstValue; }
    void setSecondText(std::optional<QString> secondText) { m_secondText = std::move(secondText); }
    void setSecondFlag(std::optional<bool> secondFlag) { m_secondFlag = secondFlag; }
    void setFourthText(std::optional<QString> fourthText) { m_fourthText = std::move(fourthText); }
    void setGroupMember(std::shared_ptr<LookupGroupMember> groupMember)
    {
        m_groupMember = std::move(groupMember);
    }
    void setLinkItems(RecordList<CompositeLinkItem> linkItems)
    {
        m_linkItems = std::move(linkItems);
    }
    void setMeasureItems(RecordList<CompositeMeasureItem> measureItems)
    {
        m_measureItems = std::move(measureItems);
    }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setGroups(RecordList<NamedGroupRecord> groups) { m_groups = std::move(groups); }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<QString> m_secondText;
    std::shared_ptr<LookupGroupMember> m_groupMember;
    std::shared_ptr<LookupGroup> m_group;
    std::optional<double> m_firstValue;
    std::optional<double> m_secondValue;
    std::optional<bool> m_firstFlag;
    std::optional<bool> m_secondFlag;
    std::optional<QString> m_thirdText;
    std::optional<QString> m_fourthText;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<int32_t> m_number;
    RecordList<CompositeLinkItem> m_linkItems;
    RecordList<CompositeMeasureItem> m_measureItems;
    RecordList<PositionedImageItemC> m_imageItems;
    RecordList<NamedGroupRecord> m_groups;
};

} // namespace quillmere
