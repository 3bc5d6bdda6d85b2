/*
 * Gives a lookup record with a name and two flags its comparisons, text form, copy and order.
 * equals and hashCode use id and name, sameIdentity the id alone, and fieldsEqual all four fields.
 * Ordering goes by name through the case-ignoring comparison.
 */
#include "model/FlaggedLookupA.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupA::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupA>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t FlaggedLookupA::hashCode() const
{
    // Keeps to the fields equals compares; hashing a flag as well would give equal records
    // different hashes.
    return hashFields<FlaggedLookupA>(m_id, m_name);
}

QString FlaggedLookupA::toString() const
{
    return RecordText("FlaggedLookupA")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool FlaggedLookupA::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupA>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupA::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupA>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupA> FlaggedLookupA::copy() const
{
    auto copy = std::make_shared<FlaggedLookupA>();
    // Carries over the state held by the base class, which the assignments below do not cover.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int FlaggedLookupA::compareTo(const FlaggedLookupA &other) const
{
    // Records with ids 1 and 2 and the same name tie here but are not equal, so a result of 0 does
    // not mean equals.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int FlaggedLookupA::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupA>(other, "FlaggedLookupA"));
}

} // namespace quillmere
