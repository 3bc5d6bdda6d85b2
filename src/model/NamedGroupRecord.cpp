/*
 * Compares, copies and orders a group together with the records it holds. Comparison has three
 * depths: the id alone, then the group's own values with its flagged lookup, then also the lookup
 * item and both lists. The deepest check runs the middle one first and goes on only when that
 * succeeds.
 */
#include "model/NamedGroupRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool NamedGroupRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<NamedGroupRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t NamedGroupRecord::hashCode() const
{
    // Uses the id because equals does; a group whose id changes must be taken out of a hash
    // container first and put back after.
    return hashFields<NamedGroupRecord>(m_id);
}

QString NamedGroupRecord::toString() const
{
    // The two lists are left out of the text.
    return RecordText("NamedGroupRecord")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("name", m_name)
        .add("flaggedLookup", m_flaggedLookup)
        .add("number", m_number)
        .add("lookupItem", m_lookupItem)
        .text();
}

bool NamedGroupRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // No null check is needed: fieldsEqual has just succeeded, which it does only for a non-null
    // object of this class.
    const auto *record = asSameClass<NamedGroupRecord>(other);
    // Two groups with id 4 and the same values but different picture items pass fieldsEqual and
    // fail here.
    return ModelCompareUtil::equalRecordsFields(m_lookupItem, record->m_lookupItem)
        && ModelCompareUtil::equalRecordLists(m_lookupRecords, record->m_lookupRecords)
        && ModelCompareUtil::equalRecordLists(m_groupItems, record->m_groupItems);
}

bool NamedGroupRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<NamedGroupRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool NamedGroupRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<NamedGroupRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalRecordsDeep(m_flaggedLookup, record->m_flaggedLookup)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number);
}

std::shared_ptr<NamedGroupRecord> NamedGroupRecord::copy() const
{
    auto copy = std::make_shared<NamedGroupRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // The flagged lookup stays shared between the group and its copy, while the item and the lists
    // that follow go through the copy helpers.
    copy->m_flaggedLookup = m_flaggedLookup;
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_groupItems = ModelCompareUtil::copyRecordList(m_groupItems);
    copy->m_lookupRecords = ModelCompareUtil::copyRecordList(m_lookupRecords);
    copy->m_parentId = m_parentId;
    copy->m_name = m_name;
    copy->m_number = m_number;
    return copy;
}

int NamedGroupRecord::compareTo(const NamedGroupRecord &other) const
{
    // Neither the id nor the number breaks a tie, so groups named "Oak" and "oak" give 0.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int NamedGroupRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<NamedGroupRecord>(other, "NamedGroupRecord"));
}

} // namespace quillmere
