/*
 * Gives a flagged lookup record its value behaviour: three equality tests of rising scope, a
 * matching hash, a text form, a copy and an order by name. The flags count only in fieldsEqual, so
 * equals still holds between records that differ in a flag.
 */
#include "model/FlaggedLookupE.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupE::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupE>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t FlaggedLookupE::hashCode() const
{
    return hashFields<FlaggedLookupE>(m_id, m_name);
}

QString FlaggedLookupE::toString() const
{
    return RecordText("FlaggedLookupE")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

// Needs both ids to be present, unlike equals: two records without ids that are both named "A"
// pass equals but fail here.
bool FlaggedLookupE::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupE>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupE::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupE>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

// Builds a separate record, taking the inherited state through copyBaseTo and then each field by
// value. A field added to the class has to be added here too, or copies would silently lose it.
std::shared_ptr<FlaggedLookupE> FlaggedLookupE::copy() const
{
    auto copy = std::make_shared<FlaggedLookupE>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int FlaggedLookupE::compareTo(const FlaggedLookupE &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int FlaggedLookupE::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupE>(other, "FlaggedLookupE"));
}

} // namespace quillmere
