#include "model/DetailProfileRecord.h"

#include "model/CaptionedImageRecord.h"
#include "model/CodedFlaggedLookup.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/FlaggedLookupE.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordLink.h"
#include "model/RecordText.h"

namespace quillmere {

DetailProfileRecord::DetailProfileRecord()
    : m_thirdFlag(false)
    , m_fourthFlag(true)
{ }

bool DetailProfileRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<DetailProfileRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t DetailProfileRecord::hashCode() const
{
    return hashFields<DetailProfileRecord>(m_id);
}

QString DetailProfileRecord::toString() const
{
    return RecordText("DetailProfileRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("link1", m_firstLink)
        .add("link2", m_secondLink)
        .add("link3", m_thirdLink)
        .add("text2", m_secondText)
        .add("text3", m_thirdText)
        .add("text4", m_fourthText)
        .add("text5", m_fifthText)
        .add("text6", m_sixthText)
        .add("flag1", m_firstFlag)
        .add("flag2", m_secondFlag)
        .add("number1", m_firstNumber)
        .add("number2", m_secondNumber)
        .add("number3", m_thirdNumber)
        .add("number4", m_fourthNumber)
        .add("number5", m_fifthNumber)
        .add("number6", m_sixthNumber)
        .add("number7", m_seventhNumber)
        .add("link4", m_fourthLink)
        .add("flag3", m_thirdFlag)
        .add("part1", m_firstPart)
        .add("part2", m_secondPart)
        .add("flag4", m_fourthFlag)
        .text();
}

bool DetailProfileRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto &record = static_cast<const DetailProfileRecord &>(*other);
    return ModelCompareUtil::equalRecordLists(m_firstItems, record.m_firstItems)
        && ModelCompareUtil::equalRecordLists(m_secondItems, record.m_secondItems);
}

bool DetailProfileRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<DetailProfileRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool DetailProfileRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<DetailProfileRecord>(other);
    if (!record)
        return false;
    using M = ModelCompareUtil;
    return M::equalIntegers(m_id, record->m_id) && M::equalTexts(m_name, record->m_name)
        && M::equalRecordsDeep(m_firstLink, record->m_firstLink)
        && M::equalRecordsDeep(m_secondLink, record->m_secondLink)
        && M::equalRecordsDeep(m_thirdLink, record->m_thirdLink)
        && M::equalTexts(m_secondText, record->m_secondText)
        && M::equalTexts(m_thirdText, record->m_thirdText)
        && M::equalTexts(m_fourthText, record->m_fourthText)
        && M::equalTexts(m_fifthText, record->m_fifthText)
        && M::equalTexts(m_sixthText, record->m_sixthText)
        && M::equalBooleans(m_firstFlag, record->m_firstFlag)
        && M::equalBooleans(m_secondFlag, record->m_secondFlag)
        && M::equalIntegers(m_firstNumber, record->m_firstNumber)
        && M::equalIntegers(m_secondNumber, record->m_secondNumber)
        && M::equalIntegers(m_thirdNumber, record->m_thirdNumber)
        && M::equalIntegers(m_fourthNumber, record->m_fourthNumber)
        && M::equalIntegers(m_fifthNumber, record->m_fifthNumber)
        && M::equalIntegers(m_sixthNumber, record->m_sixthNumber)
        && M::equalIntegers(m_seventhNumber, record->m_seventhNumber)
        && M::equalRecordsDeep(m_fourthLink, record->m_fourthLink)
        && M::equalBooleans(m_thirdFlag, record->m_thirdFlag)
        && M::equalRecordsDeep(m_firstPart, record->m_firstPart)
        && M::equalRecordsDeep(m_secondPart, record->m_secondPart)
        && M::equalBooleans(m_fourthFlag, record->m_fourthFlag);
}

std::shared_ptr<DetailProfileRecord> DetailProfileRecord::copy() const
{
    auto copy = copyFields();
    copy->m_firstPart = ModelCompareUtil::copyRecord(m_firstPart);
    copy->m_secondPart = ModelCompareUtil::copyRecord(m_secondPart);
    copy->m_firstItems = ModelCompareUtil::copyRecordList(m_firstItems);
    copy->m_secondItems = ModelCompareUtil::copyRecordList(m_secondItems);
    return copy;
}

std::shared_ptr<DetailProfileRecord> DetailProfileRecord::copyFields() const
{
    auto copy = std::make_shared<DetailProfileRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_firstLink = m_firstLink;
    copy->m_secondLink = m_secondLink;
    copy->m_thirdLink = m_thirdLink;
    copy->m_secondText = m_secondText;
    copy->m_thirdText = m_thirdText;
    copy->m_fourthText = m_fourthText;
    copy->m_fifthText = m_fifthText;
    copy->m_sixthText = m_sixthText;
    copy->m_firstFlag = m_firstFlag;
    copy->m_secondFlag = m_secondFlag;
    copy->m_firstNumber = m_firstNumber;
    copy->m_secondNumber = m_secondNumber;
    copy->m_thirdNumber = m_thirdNumber;
    copy->m_fourthNumber = m_fourthNumber;
    copy->m_fifthNumber = m_fifthNumber;
    copy->m_sixthNumber = m_sixthNumber;
    copy->m_seventhNumber = m_seventhNumber;
    copy->m_fourthLink = m_fourthLink;
    copy->m_thirdFlag = m_thirdFlag;
    copy->m_fourthFlag = m_fourthFlag;
    return copy;
}

int DetailProfileRecord::compareTo(const DetailProfileRecord &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int DetailProfileRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<DetailProfileRecord>(other, "DetailProfileRecord"));
}

} // namespace quillmere
