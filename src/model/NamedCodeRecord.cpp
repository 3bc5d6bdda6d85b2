/*
 * Compares, hashes, prints, copies and orders a record. Equality and the hash look at the id
 * alone, fieldsEqual reads the whole record, and the order goes by name. The equality checks first
 * pass the other object through asSameClass, whose null result ends them before a field is read.
 */
#include "model/NamedCodeRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool NamedCodeRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<NamedCodeRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t NamedCodeRecord::hashCode() const
{
    // Must not take in a field that equals ignores, or two equal records could hash apart. Setting
    // the id while the record sits in a hash container changes its hash.
    return hashFields<NamedCodeRecord>(m_id);
}

QString NamedCodeRecord::toString() const
{
    return RecordText("NamedCodeRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("linkedRecord", m_linkedRecord)
        .add("firstCode", m_firstCode)
        .add("secondCode", m_secondCode)
        .add("thirdCode", m_thirdCode)
        .add("number", m_number)
        .add("lookupItem", m_lookupItem)
        .add("calendarDate", m_calendarDate)
        .text();
}

bool NamedCodeRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<NamedCodeRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool NamedCodeRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<NamedCodeRecord>(other);
    // The linked record is compared with equalRecordsDeep, the lookup item with
    // equalRecordsFields. The chain stops at the first difference.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, record->m_linkedRecord)
        && ModelCompareUtil::equalObjects(m_firstCode, record->m_firstCode)
        && ModelCompareUtil::equalObjects(m_secondCode, record->m_secondCode)
        && ModelCompareUtil::equalObjects(m_thirdCode, record->m_thirdCode)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number)
        && ModelCompareUtil::equalRecordsFields(m_lookupItem, record->m_lookupItem)
        && ModelCompareUtil::equalObjects(m_calendarDate, record->m_calendarDate);
}

std::shared_ptr<NamedCodeRecord> NamedCodeRecord::copy() const
{
    auto copy = std::make_shared<NamedCodeRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Only the pointer is taken over, so a change made to the linked record through the copy shows
    // in the original too. The lookup item below is owned and gets copied instead.
    copy->m_linkedRecord = m_linkedRecord;
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_name = m_name;
    copy->m_firstCode = m_firstCode;
    copy->m_secondCode = m_secondCode;
    copy->m_thirdCode = m_thirdCode;
    copy->m_number = m_number;
    copy->m_calendarDate = m_calendarDate;
    return copy;
}

int NamedCodeRecord::compareTo(const NamedCodeRecord &other) const
{
    // Names that differ only in case give 0: records 1 "Ash" and 2 "ASH" tie here, though equals
    // tells them apart by id.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int NamedCodeRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<NamedCodeRecord>(other, "NamedCodeRecord"));
}

} // namespace quillmere
