/*
 * Gives the labelled date its comparisons, order, text and copy. Three keys are in play: equals
 * and hashCode use the text, sameIdentity uses the id, and compareTo uses the position. So two
 * items with equal texts are equal even when their ids, dates and positions differ. The owned
 * lookup item counts only in deepEquals, and copy duplicates it.
 */
#include "model/EntryLabelledDateItem.h"

#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryLabelledDateItem::equals(const platform::Object *other) const
{
    const auto *item = asSameClass<EntryLabelledDateItem>(other);
    return item && ModelCompareUtil::equalTexts(m_text, item->m_text);
}

std::size_t EntryLabelledDateItem::hashCode() const
{
    return hashFields<EntryLabelledDateItem>(m_text);
}

QString EntryLabelledDateItem::toString() const
{
    return RecordText("EntryLabelledDateItem")
        .add("id", m_id)
        .add("parent", m_parentId)
        .add("text", m_text)
        .add("date", m_date)
        .add("lookup", m_lookupItem)
        .text();
}

bool EntryLabelledDateItem::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // The static_cast needs no check of its own: fieldsEqual returns true only when other is
    // present and of this class. Moving it above that test would dereference a null argument.
    const auto &item = static_cast<const EntryLabelledDateItem &>(*other);
    return ModelCompareUtil::equalRecordsFields(m_lookupItem, item.m_lookupItem);
}

bool EntryLabelledDateItem::sameIdentity(const IEntity *other) const
{
    const auto *item = asSameClass<EntryLabelledDateItem>(other);
    return item && ModelCompareUtil::samePresentInteger(m_id, item->m_id);
}

bool EntryLabelledDateItem::fieldsEqual(const IEntity *other) const
{
    const auto *item = asSameClass<EntryLabelledDateItem>(other);
    return item && ModelCompareUtil::equalIntegers(m_id, item->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, item->m_parentId)
        && ModelCompareUtil::equalTexts(m_text, item->m_text)
        && ModelCompareUtil::equalIntegers(m_position, item->m_position)
        && ModelCompareUtil::equalObjects(m_date, item->m_date);
}

std::shared_ptr<EntryLabelledDateItem> EntryLabelledDateItem::copy() const
{
    auto copy = std::make_shared<EntryLabelledDateItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // The lookup item is owned, so the copy gets its own through copyRecord instead of this
    // record's pointer.
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_parentId = m_parentId;
    copy->m_text = m_text;
    copy->m_position = m_position;
    copy->m_date = m_date;
    return copy;
}

int EntryLabelledDateItem::compareTo(const EntryLabelledDateItem &other) const
{
    // Ignores the text, so items "a" and "b" both at position 3 tie in the order although equals
    // tells them apart.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int EntryLabelledDateItem::compareTo(const platform::Object *other) const
{
    // Throws NullValueError for null and WrongTypeError for another class, where equals would just
    // return false.
    return compareTo(requireSameClass<EntryLabelledDateItem>(other, "EntryLabelledDateItem"));
}

} // namespace quillmere
