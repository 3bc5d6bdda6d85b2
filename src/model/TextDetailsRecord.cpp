#include "model/TextDetailsRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool TextDetailsRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<TextDetailsRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t TextDetailsRecord::hashCode() const
{
    return hashFields<TextDetailsRecord>(m_id);
}

QString TextDetailsRecord::toString() const
{
    return RecordText("TextDetailsRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("text1", m_text1)
        .add("text2", m_text2)
        .add("text3", m_text3)
        .add("text4", m_text4)
        .add("text5", m_text5)
        .add("text6", m_text6)
        .add("text7", m_text7)
        .add("text8", m_text8)
        .add("text9", m_text9)
        .add("text10", m_text10)
        .add("text11", m_text11)
        .add("text12", m_text12)
        .add("flag", m_flag)
        .text();
}

bool TextDetailsRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<TextDetailsRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool TextDetailsRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<TextDetailsRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalTexts(m_text1, record->m_text1)
        && ModelCompareUtil::equalTexts(m_text2, record->m_text2)
        && ModelCompareUtil::equalTexts(m_text3, record->m_text3)
        && ModelCompareUtil::equalTexts(m_text4, record->m_text4)
        && ModelCompareUtil::equalTexts(m_text5, record->m_text5)
        && ModelCompareUtil::equalTexts(m_text6, record->m_text6)
        && ModelCompareUtil::equalTexts(m_text7, record->m_text7)
        && ModelCompareUtil::equalTexts(m_text8, record->m_text8)
        && ModelCompareUtil::equalTexts(m_text9, record->m_text9)
        && ModelCompareUtil::equalTexts(m_text10, record->m_text10)
        && ModelCompareUtil::equalTexts(m_text11, record->m_text11)
        && ModelCompareUtil::equalTexts(m_text12, record->m_text12)
        && ModelCompareUtil::equalBooleans(m_flag, record->m_flag);
}

std::shared_ptr<TextDetailsRecord> TextDetailsRecord::copy() const
{
    auto copy = std::make_shared<TextDetailsRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_text1 = m_text1;
    copy->m_text2 = m_text2;
    copy->m_text3 = m_text3;
    copy->m_text4 = m_text4;
    copy->m_text5 = m_text5;
    copy->m_text6 = m_text6;
    copy->m_text7 = m_text7;
    copy->m_text8 = m_text8;
    copy->m_text9 = m_text9;
    copy->m_text10 = m_text10;
    copy->m_text11 = m_text11;
    copy->m_text12 = m_text12;
    copy->m_flag = m_flag;
    return copy;
}

int TextDetailsRecord::compareTo(const TextDetailsRecord &other) const
{
    return ModelCompareUtil::compareTextsIgnoreCase(m_name, other.m_name);
}

int TextDetailsRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<TextDetailsRecord>(other, "TextDetailsRecord"));
}

} // namespace quillmere
