/*
 * Implements a flagged lookup record that is identified by its id alone. The name and flags enter
 * only fieldsEqual, the text form and the copy, except that the name also sets the order, without
 * regard to case.
 */
#include "model/FlaggedLookupG.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupG::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupG>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

// Leaves out the name because equals ignores it; hashing it would give equal records different
// hashes. Renaming a record therefore keeps its hash.
std::size_t FlaggedLookupG::hashCode() const
{
    return hashFields<FlaggedLookupG>(m_id);
}

QString FlaggedLookupG::toString() const
{
    return RecordText("FlaggedLookupG")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

// Differs from equals only when ids are absent: two records without ids are equal there but don't
// match here.
bool FlaggedLookupG::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupG>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupG::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupG>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupG> FlaggedLookupG::copy() const
{
    auto copy = std::make_shared<FlaggedLookupG>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

// Names differing only in case tie: "Alpha" against "alpha" gives 0, whatever their ids are.
int FlaggedLookupG::compareTo(const FlaggedLookupG &other) const
{
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int FlaggedLookupG::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupG>(other, "FlaggedLookupG"));
}

} // namespace quillmere
