/*
 * Implements equality, hashing, text, copying and ordering for a lookup record with an id, a name
 * and two flags. equals and hashCode use id and name, fieldsEqual adds both flags, sameIdentity
 * uses the id alone, and ordering uses the name alone. Each equality test checks the class first,
 * so a record of another class ends it before a field is read.
 */
#include "model/FlaggedLookupD.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupD::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupD>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

// Hashes exactly the fields that equals compares, so equal records share a hash. Changing the id
// or name can change it, so don't edit a record while it sits in a hash container.
std::size_t FlaggedLookupD::hashCode() const
{
    return hashFields<FlaggedLookupD>(m_id, m_name);
}

QString FlaggedLookupD::toString() const
{
    return RecordText("FlaggedLookupD")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool FlaggedLookupD::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupD>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupD::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupD>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupD> FlaggedLookupD::copy() const
{
    auto copy = std::make_shared<FlaggedLookupD>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int FlaggedLookupD::compareTo(const FlaggedLookupD &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int FlaggedLookupD::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupD>(other, "FlaggedLookupD"));
}

} // namespace quillmere
