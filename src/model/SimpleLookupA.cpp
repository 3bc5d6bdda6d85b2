/*
 * Compares, hashes, prints and copies a lookup entry, with equals and deepEquals both resting on
 * fieldsEqual.
 */
#include "model/SimpleLookupA.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool SimpleLookupA::equals(const platform::Object *other) const
{
    return fieldsEqual(asSameClass<SimpleLookupA>(other));
}

std::size_t SimpleLookupA::hashCode() const
{
    // Uses the fields that fieldsEqual compares; hashing a field left out there would let equal
    // entries hash apart.
    return hashFields<SimpleLookupA>(m_id, m_name);
}

QString SimpleLookupA::toString() const
{
    return RecordText("SimpleLookupA").add("id", m_id).add("name", m_name).text();
}

bool SimpleLookupA::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<SimpleLookupA>(other);
    // Ids must be present: two entries without ids can be equal but never share an identity.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool SimpleLookupA::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<SimpleLookupA>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::shared_ptr<SimpleLookupA> SimpleLookupA::copy() const
{
    auto copy = std::make_shared<SimpleLookupA>();
    // Base state is copied separately; a new field needs its own line below.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    return copy;
}

int SimpleLookupA::compareTo(const SimpleLookupA &other) const
{
    // Ids are ignored, so 0 does not imply equals.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int SimpleLookupA::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<SimpleLookupA>(other, "SimpleLookupA"));
}

} // namespace quillmere
