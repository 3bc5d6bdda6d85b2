#include "model/CompositeRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool CompositeRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<CompositeRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t CompositeRecord::hashCode() const
{
    return hashFields<CompositeRecord>(m_id);
}

QString CompositeRecord::toString() const
{
    return RecordText("CompositeRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("secondText", m_secondText)
        .add("groupMember", m_groupMember)
        .add("group", m_group)
        .add("firstValue", m_firstValue)
        .add("secondValue", m_secondValue)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .add("thirdText", m_thirdText)
        .add("fourthText", m_fourthText)
        .text();
}

bool CompositeRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto *record = asSameClass<CompositeRecord>(other);
    return ModelCompareUtil::equalRecordLists(m_measureItems, record->m_measureItems)
        && ModelCompareUtil::equalRecordLists(m_linkItems, record->m_linkItems)
        && ModelCompareUtil::equalRecordLists(m_imageItems, record->m_imageItems)
        && ModelCompareUtil::equalRecordLists(m_groups, record->m_groups);
}

bool CompositeRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool CompositeRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalTexts(m_secondText, record->m_secondText)
        && ModelCompareUtil::equalRecordsDeep(m_group, record->m_group)
        && ModelCompareUtil::equalRecordsDeep(m_groupMember, record->m_groupMember)
        && ModelCompareUtil::equalDoubles(m_firstValue, record->m_firstValue)
        && ModelCompareUtil::equalDoubles(m_secondValue, record->m_secondValue)
        && getFirstFlag() == record->getFirstFlag() && getSecondFlag() == record->getSecondFlag()
        && ModelCompareUtil::equalTexts(m_thirdText, record->m_thirdText)
        && ModelCompareUtil::equalTexts(m_fourthText, record->m_fourthText)
        && ModelCompareUtil::equalRecordsDeep(m_lookupItem, record->m_lookupItem)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number);
}

std::shared_ptr<CompositeRecord> CompositeRecord::copy() const
{
    auto copy = copyWithoutChildren();
    copy->setLookupItem(ModelCompareUtil::copyRecord(m_lookupItem));
    copy->setLinkItems(ModelCompareUtil::copyRecordList(m_linkItems));
    copy->setMeasureItems(ModelCompareUtil::copyRecordList(m_measureItems));
    copy->setImageItems(ModelCompareUtil::copyRecordList(m_imageItems));
    copy->setGroups(ModelCompareUtil::copyRecordList(m_groups));
    return copy;
}

std::shared_ptr<CompositeRecord> CompositeRecord::copyWithoutChildren() const
{
    auto copy = std::make_shared<CompositeRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_secondText = m_secondText;
    copy->m_groupMember = m_groupMember;
    copy->m_group = m_group;
    copy->m_firstValue = m_firstValue;
    copy->m_secondValue = m_secondValue;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    copy->m_thirdText = m_thirdText;
    copy->m_fourthText = m_fourthText;
    copy->m_number = m_number;
    return copy;
}

int CompositeRecord::compareTo(const CompositeRecord &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int CompositeRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<CompositeRecord>(other, "CompositeRecord"));
}

} // namespace quillmere
