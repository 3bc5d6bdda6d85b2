/*
 * Compares, prints, copies and orders a lookup record made of an id, a name and two flags. The
 * flags count in fieldsEqual but not in equals or hashCode, so two records that differ only in a
 * flag are equal yet fail the field comparison. The order is by name, ignoring case.
 */
#include "model/FlaggedLookupB.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool FlaggedLookupB::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<FlaggedLookupB>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t FlaggedLookupB::hashCode() const
{
    // Must cover no field that equals leaves out, or equal records could land in different hash
    // buckets.
    return hashFields<FlaggedLookupB>(m_id, m_name);
}

QString FlaggedLookupB::toString() const
{
    return RecordText("FlaggedLookupB")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool FlaggedLookupB::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupB>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool FlaggedLookupB::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<FlaggedLookupB>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<FlaggedLookupB> FlaggedLookupB::copy() const
{
    auto copy = std::make_shared<FlaggedLookupB>();
    // A field added to this class needs its own line below, since the base copy receives only the
    // base's share.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int FlaggedLookupB::compareTo(const FlaggedLookupB &other) const
{
    // Names that differ only in case, such as "alpha" and "Alpha", tie here.
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int FlaggedLookupB::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<FlaggedLookupB>(other, "FlaggedLookupB"));
}

} // namespace quillmere
