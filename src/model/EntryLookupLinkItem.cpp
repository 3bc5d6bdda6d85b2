/*
 * Treats the id and the parent id as one key in equals, hashCode and sameIdentity, and leaves the
 * rest to fieldsEqual. A link with id 5 under parent 1 is therefore not equal to one with id 5
 * under parent 2.
 */
#include "model/EntryLookupLinkItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryLookupLinkItem::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<EntryLookupLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId);
}

std::size_t EntryLookupLinkItem::hashCode() const
{
    // Both key fields go in, in this order; the mixing depends on order, so swapping the two
    // changes the hash codes.
    return hashFields<EntryLookupLinkItem>(m_id, m_parentId);
}

QString EntryLookupLinkItem::toString() const
{
    // The lookup item is not printed, so links to different items can give the same text.
    return RecordText("EntryLookupLinkItem")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("amount", m_amount)
        .text();
}

bool EntryLookupLinkItem::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<EntryLookupLinkItem>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id)
        && ModelCompareUtil::samePresentInteger(m_parentId, record->m_parentId);
}

bool EntryLookupLinkItem::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<EntryLookupLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalRecordsFields(m_lookupItem, record->m_lookupItem)
        && ModelCompareUtil::equalIntegers(m_amount, record->m_amount);
}

std::shared_ptr<EntryLookupLinkItem> EntryLookupLinkItem::copy() const
{
    auto copy = std::make_shared<EntryLookupLinkItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Gives the copy a lookup item of its own, so later edits to one do not reach the other.
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_parentId = m_parentId;
    copy->m_amount = m_amount;
    return copy;
}

} // namespace quillmere
