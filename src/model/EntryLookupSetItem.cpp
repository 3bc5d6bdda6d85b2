/*
 * Compares, orders, prints and copies an item with three lookup slots. The text decides equals and
 * hashCode, the id decides sameIdentity and the position decides compareTo, so the tests can
 * disagree about the same pair. The full comparison runs in two stages: fieldsEqual checks the
 * plain values, then deepEquals adds the lookups.
 */
#include "model/EntryLookupSetItem.h"

#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryLookupSetItem::equals(const platform::Object *other) const
{
    const auto *item = asSameClass<EntryLookupSetItem>(other);
    return item && ModelCompareUtil::equalTexts(m_text, item->m_text);
}

std::size_t EntryLookupSetItem::hashCode() const
{
    // Hashes the text because equals compares the text; adding the id here would let equal items
    // hash apart.
    return hashFields<EntryLookupSetItem>(m_text);
}

QString EntryLookupSetItem::toString() const
{
    return RecordText("EntryLookupSetItem")
        .add("id", m_id)
        .add("parent", m_parentId)
        .add("text", m_text)
        .add("position", m_position)
        .add("date1", m_firstDate)
        .add("date2", m_secondDate)
        .add("lookup1", m_firstLookup)
        .add("lookup2", m_secondLookup)
        .add("lookup3", m_thirdLookup)
        .text();
}

bool EntryLookupSetItem::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // Reached only after fieldsEqual has shown that other is present and of this class, which
    // makes the unchecked cast valid.
    const auto &item = static_cast<const EntryLookupSetItem &>(*other);
    // Compares slot by slot, so the same two items held in swapped slots do not match unless their
    // fields are equal.
    return ModelCompareUtil::equalRecordsFields(m_firstLookup, item.m_firstLookup)
        && ModelCompareUtil::equalRecordsFields(m_secondLookup, item.m_secondLookup)
        && ModelCompareUtil::equalRecordsFields(m_thirdLookup, item.m_thirdLookup);
}

bool EntryLookupSetItem::sameIdentity(const IEntity *other) const
{
    const auto *item = asSameClass<EntryLookupSetItem>(other);
    return item && ModelCompareUtil::samePresentInteger(m_id, item->m_id);
}

bool EntryLookupSetItem::fieldsEqual(const IEntity *other) const
{
    const auto *item = asSameClass<EntryLookupSetItem>(other);
    // Leaves the three lookups out, so a true result here does not mean that they match; call
    // deepEquals for that.
    return item && ModelCompareUtil::equalIntegers(m_id, item->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, item->m_parentId)
        && ModelCompareUtil::equalTexts(m_text, item->m_text)
        && ModelCompareUtil::equalIntegers(m_position, item->m_position)
        && ModelCompareUtil::equalObjects(m_firstDate, item->m_firstDate)
        && ModelCompareUtil::equalObjects(m_secondDate, item->m_secondDate);
}

std::shared_ptr<EntryLookupSetItem> EntryLookupSetItem::copy() const
{
    auto copy = std::make_shared<EntryLookupSetItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Each slot is duplicated separately through copyRecord, because the copy must own its lookups
    // and not share this record's.
    copy->m_firstLookup = ModelCompareUtil::copyRecord(m_firstLookup);
    copy->m_secondLookup = ModelCompareUtil::copyRecord(m_secondLookup);
    copy->m_thirdLookup = ModelCompareUtil::copyRecord(m_thirdLookup);
    copy->m_parentId = m_parentId;
    copy->m_text = m_text;
    copy->m_firstDate = m_firstDate;
    copy->m_secondDate = m_secondDate;
    copy->m_position = m_position;
    return copy;
}

int EntryLookupSetItem::compareTo(const EntryLookupSetItem &other) const
{
    // Only the position counts, so a tie does not mean that the items are equal.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int EntryLookupSetItem::compareTo(const platform::Object *other) const
{
    // The class check comes first and throws on null or another class, so the typed overload
    // always gets a real item.
    return compareTo(requireSameClass<EntryLookupSetItem>(other, "EntryLookupSetItem"));
}

} // namespace quillmere
