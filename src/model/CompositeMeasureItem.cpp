#include "model/CompositeMeasureItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"
#include "platform/base/Errors.h"

namespace quillmere {

bool CompositeMeasureItem::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<CompositeMeasureItem>(other);
    return record && ModelCompareUtil::equalRecordsDeep(m_flaggedLookup, record->m_flaggedLookup);
}

std::size_t CompositeMeasureItem::hashCode() const
{
    return hashFields<CompositeMeasureItem>(
        m_flaggedLookup ? m_flaggedLookup->hashCode() : std::size_t(0));
}

QString CompositeMeasureItem::toString() const
{
    return RecordText("CompositeMeasureItem")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("flaggedLookup", m_flaggedLookup)
        .add("firstValue", m_firstValue)
        .add("secondValue", m_secondValue)
        .add("lookupItem", m_lookupItem)
        .text();
}

bool CompositeMeasureItem::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto *record = asSameClass<CompositeMeasureItem>(other);
    return ModelCompareUtil::equalRecordsDeep(m_lookupItem, record->m_lookupItem);
}

bool CompositeMeasureItem::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeMeasureItem>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool CompositeMeasureItem::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<CompositeMeasureItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalRecordsDeep(m_flaggedLookup, record->m_flaggedLookup)
        && ModelCompareUtil::equalDoubles(m_firstValue, record->m_firstValue)
        && ModelCompareUtil::equalDoubles(m_secondValue, record->m_secondValue);
}

std::shared_ptr<CompositeMeasureItem> CompositeMeasureItem::copy() const
{
    auto copy = std::make_shared<CompositeMeasureItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_parentId = m_parentId;
    copy->m_flaggedLookup = m_flaggedLookup;
    copy->m_firstValue = m_firstValue;
    copy->m_secondValue = m_secondValue;
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    return copy;
}

int CompositeMeasureItem::compareTo(const CompositeMeasureItem &other) const
{
    if (!m_flaggedLookup || !other.m_flaggedLookup)
        throw platform::NullValueError(
            QStringLiteral("CompositeMeasureItem has no lookup to order by"));
    return ModelCompareUtil::compareTexts(
        m_flaggedLookup->getName(), other.m_flaggedLookup->getName());
}

int CompositeMeasureItem::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<CompositeMeasureItem>(other, "CompositeMeasureItem"));
}

} // namespace quillmere
