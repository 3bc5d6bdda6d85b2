/*
 * Gives a measurement record its comparisons, text form, copy and order. Equality comes in grades:
 * equals looks at id and sequence alone, fieldsEqual at the record's own fields and linked
 * records, and deepEquals adds the pictures once fieldsEqual has passed. copy duplicates the
 * lookup item and the pictures but hands both links over as they are, and EntryRecord::copy
 * redirects the first of them afterwards.
 */
#include "model/EntryMeasureItem.h"

#include "model/FlaggedLookupF.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/PositionedImageItemA.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryMeasureItem::equals(const platform::Object *other) const
{
    const auto *item = asSameClass<EntryMeasureItem>(other);
    return item && ModelCompareUtil::equalIntegers(m_id, item->m_id)
        && ModelCompareUtil::equalIntegers(m_sequence, item->m_sequence);
}

std::size_t EntryMeasureItem::hashCode() const
{
    // Hashes exactly the two fields that equals compares, so that equal items get equal hashes; a
    // change to one set of fields needs the same change in the other.
    return hashFields<EntryMeasureItem>(m_id, m_sequence);
}

QString EntryMeasureItem::toString() const
{
    return RecordText("EntryMeasureItem")
        .add("id", m_id)
        .add("parent", m_parentId)
        .add("date", m_date)
        .add("link1", m_firstLink)
        .add("link2", m_secondLink)
        .add("measure1", m_firstMeasure)
        .add("measure2", m_secondMeasure)
        .add("measure3", m_thirdMeasure)
        .add("text", m_text)
        .add("number", m_number)
        .add("sequence", m_sequence)
        .add("lookup", m_lookupItem)
        .add("items", m_subItems)
        .text();
}

bool EntryMeasureItem::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // The cast relies on fieldsEqual, which returns true only for a non-null object of this class.
    const auto &item = static_cast<const EntryMeasureItem &>(*other);
    return ModelCompareUtil::equalRecordLists(m_subItems, item.m_subItems);
}

bool EntryMeasureItem::sameIdentity(const IEntity *other) const
{
    const auto *item = asSameClass<EntryMeasureItem>(other);
    return item && ModelCompareUtil::samePresentInteger(m_id, item->m_id);
}

bool EntryMeasureItem::fieldsEqual(const IEntity *other) const
{
    const auto *item = asSameClass<EntryMeasureItem>(other);
    if (!item)
        return false;
    using M = ModelCompareUtil;
    return M::equalIntegers(m_id, item->m_id) && M::equalIntegers(m_parentId, item->m_parentId)
        && M::equalObjects(m_date, item->m_date)
        && M::equalRecordsDeep(m_firstLink, item->m_firstLink)
        && M::equalRecordsIdentity(m_secondLink, item->m_secondLink)
        && M::equalDoubles(m_firstMeasure, item->m_firstMeasure)
        && M::equalFloats(m_secondMeasure, item->m_secondMeasure)
        && M::equalFloats(m_thirdMeasure, item->m_thirdMeasure)
        && M::equalTexts(m_text, item->m_text) && M::equalIntegers(m_number, item->m_number)
        && M::equalIntegers(m_sequence, item->m_sequence)
        && M::equalRecordsFields(m_lookupItem, item->m_lookupItem);
}

std::shared_ptr<EntryMeasureItem> EntryMeasureItem::copy() const
{
    auto copy = std::make_shared<EntryMeasureItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Pointer copies on purpose: EntryRecord::pointCopiedMeasuresAtOwnLinks finds a link's place
    // by this very pointer, so a duplicated link would match nothing there.
    copy->m_firstLink = m_firstLink;
    copy->m_secondLink = m_secondLink;
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_subItems = ModelCompareUtil::copyRecordList(m_subItems);
    copy->m_parentId = m_parentId;
    copy->m_date = m_date;
    copy->m_firstMeasure = m_firstMeasure;
    copy->m_secondMeasure = m_secondMeasure;
    copy->m_thirdMeasure = m_thirdMeasure;
    copy->m_text = m_text;
    copy->m_number = m_number;
    copy->m_sequence = m_sequence;
    return copy;
}

int EntryMeasureItem::compareTo(const EntryMeasureItem &other) const
{
    // Items with ids 1 and 2 that both have sequence 5 tie here, although equals tells them apart.
    return ModelCompareUtil::compareIntegers(m_sequence, other.m_sequence);
}

int EntryMeasureItem::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<EntryMeasureItem>(other, "EntryMeasureItem"));
}

} // namespace quillmere
