#include "model/CompositeLinkItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool CompositeLinkItem::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<CompositeLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number);
}

std::size_t CompositeLinkItem::hashCode() const
{
    return hashFields<CompositeLinkItem>(m_id, m_number);
}

QString CompositeLinkItem::toString() const
{
    return RecordText("CompositeLinkItem")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("flaggedLookup", m_flaggedLookup)
        .add("name", m_name)
        .add("lookupItem", m_lookupItem)
        .text();
}

bool CompositeLinkItem::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto *record = asSameClass<CompositeLinkItem>(other);
    return ModelCompareUtil::equalRecordsDeep(m_lookupItem, record->m_lookupItem);
}

bool CompositeLinkItem::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeLinkItem>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool CompositeLinkItem::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number)
        && ModelCompareUtil::equalRecordsDeep(m_flaggedLookup, record->m_flaggedLookup);
}

std::shared_ptr<CompositeLinkItem> CompositeLinkItem::copy() const
{
    auto copy = std::make_shared<CompositeLinkItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_parentId = m_parentId;
    copy->m_flaggedLookup = m_flaggedLookup;
    copy->m_name = m_name;
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_number = m_number;
    return copy;
}

int CompositeLinkItem::compareTo(const CompositeLinkItem &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int CompositeLinkItem::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<CompositeLinkItem>(other, "CompositeLinkItem"));
}

} // namespace quillmere
