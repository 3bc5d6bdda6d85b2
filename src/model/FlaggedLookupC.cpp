/*
 * Provides the comparisons, text form, copy and order of a lookup record with an id, a name and
 * two flags. A changed flag is noticed by fieldsEqual alone; equals and hashCode stop at id and
 * name, and sameIdentity at the id. Ordering uses the name only.
 */
#include "model/FlaggedLookupC.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupC::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupC>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t FlaggedLookupC::hashCode() const
{
    // Takes the same two fields as equals, so a changed name changes the hash while a changed flag
    // does not.
    return hashFields<FlaggedLookupC>(m_id, m_name);
}

QString FlaggedLookupC::toString() const
{
    return RecordText("FlaggedLookupC")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool FlaggedLookupC::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupC>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupC::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupC>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupC> FlaggedLookupC::copy() const
{
    auto copy = std::make_shared<FlaggedLookupC>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int FlaggedLookupC::compareTo(const FlaggedLookupC &other) const
{
    // Uses the plain text comparison, not the case-ignoring one, so names that differ in case need
    // not tie.
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int FlaggedLookupC::compareTo(const platform::Object *other) const
{
    // requireSameClass yields a typed reference, which selects the overload above instead of
    // calling this one again.
    return compareTo(requireSameClass<FlaggedLookupC>(other, "FlaggedLookupC"));
}

} // namespace quillmere
