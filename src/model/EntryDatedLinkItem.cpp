/*
 * Gives the dated link its equality, hash, text and copy. Equality and hash rest on the id alone,
 * so a link edited in its other fields still equals its earlier copy, and fieldsEqual is the test
 * that notices the edit. The inherited categories are copied but not compared.
 */
#include "model/EntryDatedLinkItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryDatedLinkItem::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<EntryDatedLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t EntryDatedLinkItem::hashCode() const
{
    return hashFields<EntryDatedLinkItem>(m_id);
}

QString EntryDatedLinkItem::toString() const
{
    // The position is left out of the text, so two links that differ only there print alike.
    return RecordText("EntryDatedLinkItem")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("linkedRecord", m_linkedRecord)
        .add("date", m_date)
        .text();
}

bool EntryDatedLinkItem::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<EntryDatedLinkItem>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool EntryDatedLinkItem::fieldsEqual(const IEntity *other) const
{
    // Gives nullptr for null or another class, and the && chain then stops before it reads through
    // the pointer.
    const auto *record = asSameClass<EntryDatedLinkItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, record->m_linkedRecord)
        && ModelCompareUtil::equalObjects(m_date, record->m_date);
}

std::shared_ptr<EntryDatedLinkItem> EntryDatedLinkItem::copy() const
{
    auto copy = std::make_shared<EntryDatedLinkItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // The lookup is shared with the copy, not duplicated.
    copy->m_linkedRecord = m_linkedRecord;
    copy->m_parentId = m_parentId;
    copy->m_position = m_position;
    copy->m_date = m_date;
    return copy;
}

} // namespace quillmere
