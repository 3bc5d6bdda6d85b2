#include "model/TextProfileRecord.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool TextProfileRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<TextProfileRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t TextProfileRecord::hashCode() const
{
    return hashFields<TextProfileRecord>(m_id);
}

QString TextProfileRecord::toString() const
{
    return RecordText("TextProfileRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("text2", m_secondText)
        .add("number1", m_firstNumber)
        .add("number2", m_secondNumber)
        .add("text3", m_thirdText)
        .add("text4", m_fourthText)
        .add("text5", m_fifthText)
        .add("text6", m_sixthText)
        .add("text7", m_seventhText)
        .add("text8", m_eighthText)
        .add("number3", m_thirdNumber)
        .add("number4", m_fourthNumber)
        .add("amount1", m_firstAmount)
        .add("amount2", m_secondAmount)
        .add("flag1", m_firstFlag)
        .add("flag2", m_secondFlag)
        .add("text9", m_ninthText)
        .add("number5", m_fifthNumber)
        .add("part1", m_firstPart)
        .add("part2", m_secondPart)
        .add("flag3", m_thirdFlag)
        .text();
}

bool TextProfileRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto &record = static_cast<const TextProfileRecord &>(*other);
    return ModelCompareUtil::equalRecordsDeep(m_secondPart, record.m_secondPart)
        && ModelCompareUtil::equalRecordsDeep(m_firstPart, record.m_firstPart);
}

bool TextProfileRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<TextProfileRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool TextProfileRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<TextProfileRecord>(other);
    if (!record)
        return false;
    using M = ModelCompareUtil;
    return M::equalIntegers(m_id, record->m_id) && M::equalTexts(m_name, record->m_name)
        && M::equalTexts(m_secondText, record->m_secondText)
        && M::equalIntegers(m_firstNumber, record->m_firstNumber)
        && M::equalIntegers(m_secondNumber, record->m_secondNumber)
        && M::equalTexts(m_thirdText, record->m_thirdText)
        && M::equalTexts(m_fourthText, record->m_fourthText)
        && M::equalTexts(m_fifthText, record->m_fifthText)
        && M::equalTexts(m_sixthText, record->m_sixthText)
        && M::equalTexts(m_seventhText, record->m_seventhText)
        && M::equalTexts(m_eighthText, record->m_eighthText)
        && M::equalIntegers(m_thirdNumber, record->m_thirdNumber)
        && M::equalIntegers(m_fourthNumber, record->m_fourthNumber)
        && M::equalDoubles(m_firstAmount, record->m_firstAmount)
        && M::equalDoubles(m_secondAmount, record->m_secondAmount)
        && M::equalBooleans(m_firstFlag, record->m_firstFlag)
        && M::equalBooleans(m_secondFlag, record->m_secondFlag)
        && M::equalTexts(m_ninthText, record->m_ninthText)
        && M::equalIntegers(m_fifthNumber, record->m_fifthNumber)
        && M::equalBooleans(m_thirdFlag, record->m_thirdFlag);
}

std::shared_ptr<TextProfileRecord> TextProfileRecord::copy() const
{
    auto copy = copyFields();
    copy->m_firstPart = ModelCompareUtil::copyRecord(m_firstPart);
    copy->m_secondPart = ModelCompareUtil::copyRecord(m_secondPart);
    return copy;
}

std::shared_ptr<TextProfileRecord> TextProfileRecord::copyFields() const
{
    auto copy = std::make_shared<TextProfileRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_secondText = m_secondText;
    copy->m_firstNumber = m_firstNumber;
    copy->m_secondNumber = m_secondNumber;
    copy->m_thirdText = m_thirdText;
    copy->m_fourthText = m_fourthText;
    copy->m_fifthText = m_fifthText;
    copy->m_sixthText = m_sixthText;
    copy->m_seventhText = m_seventhText;
    copy->m_eighthText = m_eighthText;
    copy->m_thirdNumber = m_thirdNumber;
    copy->m_fourthNumber = m_fourthNumber;
    copy->m_firstAmount = m_firstAmount;
    copy->m_secondAmount = m_secondAmount;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    copy->m_ninthText = m_ninthText;
    copy->m_fifthNumber = m_fifthNumber;
    copy->m_thirdFlag = m_thirdFlag;
    return copy;
}

int TextProfileRecord::compareTo(const TextProfileRecord &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int TextProfileRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<TextProfileRecord>(other, "TextProfileRecord"));
}

} // namespace quillmere
