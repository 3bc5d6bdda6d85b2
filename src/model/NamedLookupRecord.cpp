/*
 * Compares, prints, copies and orders a named entry. The id settles equality and the hash;
 * fieldsEqual adds the name and number, and deepEquals goes on to the parent id, the picture and
 * the lookup item. Both owned records are copied along with the entry, so an entry and its copy
 * can be edited apart.
 */
#include "model/NamedLookupRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool NamedLookupRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<NamedLookupRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t NamedLookupRecord::hashCode() const
{
    // Equal entries must hash alike, so only the id that equals reads goes in.
    return hashFields<NamedLookupRecord>(m_id);
}

QString NamedLookupRecord::toString() const
{
    return RecordText("NamedLookupRecord")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("name", m_name)
        .add("number", m_number)
        .add("image", m_image)
        .add("lookupItem", m_lookupItem)
        .text();
}

bool NamedLookupRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // Cannot be null here, since fieldsEqual accepts only a non-null object of this class.
    const auto *record = asSameClass<NamedLookupRecord>(other);
    // An entry with parent id 1 and an otherwise equal one with parent id 2 pass fieldsEqual but
    // differ here.
    return ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalRecordsDeep(m_image, record->m_image)
        && ModelCompareUtil::equalRecordsFields(m_lookupItem, record->m_lookupItem);
}

bool NamedLookupRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<NamedLookupRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool NamedLookupRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<NamedLookupRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number);
}

std::shared_ptr<NamedLookupRecord> NamedLookupRecord::copy() const
{
    auto copy = std::make_shared<NamedLookupRecord>();
    // Brings over what EntityBase holds. The fields of this class follow one by one, so a new
    // field needs its own line here.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_parentId = m_parentId;
    copy->m_name = m_name;
    copy->m_number = m_number;
    return copy;
}

int NamedLookupRecord::compareTo(const NamedLookupRecord &other) const
{
    // A result of 0 means equal names apart from case, not the same entry: "Elm" with id 1 and
    // "ELM" with id 2 tie.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int NamedLookupRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<NamedLookupRecord>(other, "NamedLookupRecord"));
}

} // namespace quillmere
