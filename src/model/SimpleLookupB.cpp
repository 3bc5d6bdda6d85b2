/*
 * Implements a lookup entry's comparison, hash, text and copy over its id and name, with
 * fieldsEqual as the shared test of equality.
 */
#include "model/SimpleLookupB.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool SimpleLookupB::equals(const platform::Object *other) const
{
    // fieldsEqual checks the class again because deepEquals reaches it directly.
    return fieldsEqual(asSameClass<SimpleLookupB>(other));
}

std::size_t SimpleLookupB::hashCode() const
{
    return hashFields<SimpleLookupB>(m_id, m_name);
}

QString SimpleLookupB::toString() const
{
    return RecordText("SimpleLookupB").add("id", m_id).add("name", m_name).text();
}

bool SimpleLookupB::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<SimpleLookupB>(other);
    // Names play no part: id 7 "Red" and id 7 "Blue" are the same entry here, yet unequal by
    // equals.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool SimpleLookupB::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<SimpleLookupB>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::shared_ptr<SimpleLookupB> SimpleLookupB::copy() const
{
    auto copy = std::make_shared<SimpleLookupB>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    return copy;
}

int SimpleLookupB::compareTo(const SimpleLookupB &other) const
{
    // "Red" and "red" tie, so a sorted set using this order would keep just one of them.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int SimpleLookupB::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<SimpleLookupB>(other, "SimpleLookupB"));
}

} // namespace quillmere
