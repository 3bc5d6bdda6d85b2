/*
 * Implements the value operations of a group member, plus the text form of its id. The id alone
 * decides equals, hashCode and sameIdentity, the name decides the order, and fieldsEqual checks
 * all five fields. An absent id is accepted by equals, rejected by sameIdentity and turned into an
 * exception by idText.
 */
#include "model/LookupGroupMember.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"
#include "platform/base/Errors.h"

namespace quillmere {

bool LookupGroupMember::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<LookupGroupMember>(other);
    // Two members without an id are equal here whatever their names, because two absent values
    // count as equal.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t LookupGroupMember::hashCode() const
{
    // Setting the id changes the hash, so a member held in a hash container should not have its id
    // altered.
    return hashFields<LookupGroupMember>(m_id);
}

QString LookupGroupMember::toString() const
{
    return RecordText("LookupGroupMember")
        .add("id", m_id)
        .add("name", m_name)
        .add("number", m_number)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool LookupGroupMember::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<LookupGroupMember>(other);
    // The stricter id check: 5 and 5 match, but absent and absent do not.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool LookupGroupMember::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<LookupGroupMember>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<LookupGroupMember> LookupGroupMember::copy() const
{
    auto copy = std::make_shared<LookupGroupMember>();
    // LookupGroup::copy depends on this giving a separate object for each member. The flags are
    // copied explicitly because a new member starts with false and true, not with this member's
    // values.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_number = m_number;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    return copy;
}

int LookupGroupMember::compareTo(const LookupGroupMember &other) const
{
    // Orders by name, so both names must be present; members with equal names compare as 0 even if
    // their ids differ.
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int LookupGroupMember::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<LookupGroupMember>(other, "LookupGroupMember"));
}

QString LookupGroupMember::idText() const
{
    // Checked first because dereferencing an empty optional is undefined behaviour. An id of 42
    // gives "42".
    if (!m_id)
        throw platform::NullValueError(QStringLiteral("LookupGroupMember has no id"));
    return QString::number(*m_id);
}

} // namespace quillmere
