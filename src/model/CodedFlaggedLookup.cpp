#include "model/CodedFlaggedLookup.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool CodedFlaggedLookup::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<CodedFlaggedLookup>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name);
}

std::size_t CodedFlaggedLookup::hashCode() const
{
    return hashFields<CodedFlaggedLookup>(m_id, m_name);
}

QString CodedFlaggedLookup::toString() const
{
    return RecordText("CodedFlaggedLookup")
        .add("id", m_id)
        .add("name", m_name)
        .add("code", m_code)
        .add("flag", m_flag)
        .text();
}

bool CodedFlaggedLookup::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<CodedFlaggedLookup>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool CodedFlaggedLookup::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<CodedFlaggedLookup>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalObjects(m_code, record->m_code)
        && ModelCompareUtil::equalBooleans(m_flag, record->m_flag);
}

std::shared_ptr<CodedFlaggedLookup> CodedFlaggedLookup::copy() const
{
    auto copy = std::make_shared<CodedFlaggedLookup>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_code = m_code;
    copy->m_flag = m_flag;
    return copy;
}

int CodedFlaggedLookup::compareTo(const CodedFlaggedLookup &other) const
{
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int CodedFlaggedLookup::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<CodedFlaggedLookup>(other, "CodedFlaggedLookup"));
}

} // namespace quillmere
