/*
 * Tests, hashes, prints and copies a span. Sameness comes in strengths: equals and hashCode look
 * at the id alone, while fieldsEqual also takes in the remaining fields of this class. Each test
 * first narrows its argument with asSameClass, so null or a record of another class gives false
 * before any field is read.
 */
#include "model/EntryCodedSpanItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool EntryCodedSpanItem::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<EntryCodedSpanItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t EntryCodedSpanItem::hashCode() const
{
    // An absent id still hashes, since fieldHash puts a fixed constant in its place.
    return hashFields<EntryCodedSpanItem>(m_id);
}

QString EntryCodedSpanItem::toString() const
{
    return RecordText("EntryCodedSpanItem")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("linkedRecord", m_linkedRecord)
        .add("firstDate", m_firstDate)
        .add("secondDate", m_secondDate)
        .add("text", m_text)
        .add("code", m_code)
        .text();
}

bool EntryCodedSpanItem::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<EntryCodedSpanItem>(other);
    // Uses samePresentInteger, not the equalIntegers of equals, so the two tests are not
    // interchangeable for absent ids.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool EntryCodedSpanItem::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<EntryCodedSpanItem>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, record->m_linkedRecord)
        && ModelCompareUtil::equalObjects(m_firstDate, record->m_firstDate)
        && ModelCompareUtil::equalObjects(m_secondDate, record->m_secondDate)
        && ModelCompareUtil::equalTexts(m_text, record->m_text)
        && ModelCompareUtil::equalObjects(m_code, record->m_code);
}

std::shared_ptr<EntryCodedSpanItem> EntryCodedSpanItem::copy() const
{
    auto copy = std::make_shared<EntryCodedSpanItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_parentId = m_parentId;
    copy->m_position = m_position;
    // Copies the pointer only, so the copy and this record share one lookup object, and a change
    // to it shows through both.
    copy->m_linkedRecord = m_linkedRecord;
    copy->m_firstDate = m_firstDate;
    copy->m_secondDate = m_secondDate;
    copy->m_text = m_text;
    copy->m_code = m_code;
    return copy;
}

} // namespace quillmere
