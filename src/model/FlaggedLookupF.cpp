/*
 * Compares, hashes, prints, copies and orders a lookup record made of an id, a name and two flags.
 * The id and name decide equals and the hash, while fieldsEqual also sees a changed flag. Both
 * compareTo overloads end in the one comparison of names.
 */
#include "model/FlaggedLookupF.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupF::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupF>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t FlaggedLookupF::hashCode() const
{
    return hashFields<FlaggedLookupF>(m_id, m_name);
}

QString FlaggedLookupF::toString() const
{
    return RecordText("FlaggedLookupF")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool FlaggedLookupF::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupF>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

// Suits change detection: flipping one flag makes this false, while equals and sameIdentity keep
// their result.
bool FlaggedLookupF::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupF>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupF> FlaggedLookupF::copy() const
{
    auto copy = std::make_shared<FlaggedLookupF>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

// Order and equality differ: records with ids 1 and 2 that share the name "A" give 0 here, yet
// equals tells them apart. A sorted container that drops ties would keep just one of them.
int FlaggedLookupF::compareTo(const FlaggedLookupF &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int FlaggedLookupF::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupF>(other, "FlaggedLookupF"));
}

} // namespace quillmere
