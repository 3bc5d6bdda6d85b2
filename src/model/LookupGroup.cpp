/*
 * Implements the value operations of a named group that owns a list of members. Comparisons and
 * the text form cover only the group's own fields, while copy goes one level deeper and duplicates
 * each member through LookupGroupMember::copy. As a result, a group and its copy can have their
 * members edited independently.
 */
#include "model/LookupGroup.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"
#include "platform/base/Errors.h"

#include <algorithm>

namespace quillmere {

bool LookupGroup::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<LookupGroup>(other);
    // Both id and name must match: id 4 "A" and id 4 "B" are unequal here, yet sameIdentity
    // accepts them because it checks the id alone.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t LookupGroup::hashCode() const
{
    // Uses the same two fields as equals, so renaming a group changes its hash as well.
    return hashFields<LookupGroup>(m_id, m_name);
}

QString LookupGroup::toString() const
{
    return RecordText("LookupGroup")
        .add("id", m_id)
        .add("name", m_name)
        .add("firstFlag", m_firstFlag)
        .add("secondFlag", m_secondFlag)
        .text();
}

bool LookupGroup::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<LookupGroup>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool LookupGroup::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<LookupGroup>(other);
    // Groups with different members still pass, since the member list is left out; a caller that
    // needs the members compared has to do that itself.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalBooleans(m_firstFlag, record->m_firstFlag)
        && ModelCompareUtil::equalBooleans(m_secondFlag, record->m_secondFlag);
}

std::shared_ptr<LookupGroup> LookupGroup::copy() const
{
    auto copy = std::make_shared<LookupGroup>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    // An absent list stays absent in the copy, and an empty list becomes a new empty list, so the
    // two states remain distinct.
    if (m_members) {
        // The list holds present members only; a gap is a programming error.
        auto members = makeRecordList<LookupGroupMember>();
        // Room for at least ten: 3 members reserve 10 slots, 25 members reserve 25.
        members->reserve(std::max<std::size_t>(10, m_members->size()));
        for (const auto &member : *m_members) {
            if (!member)
                throw platform::NullValueError(
                    QStringLiteral("LookupGroup holds an absent member"));
            members->push_back(member->copy());
        }
        // Attached only after every member has been copied; if one is absent, the exception leaves
        // this group unchanged.
        copy->m_members = members;
    }
    return copy;
}

int LookupGroup::compareTo(const LookupGroup &other) const
{
    // Groups that share a name compare as 0 even when their ids differ and equals returns false.
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int LookupGroup::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<LookupGroup>(other, "LookupGroup"));
}

} // namespace quillmere
