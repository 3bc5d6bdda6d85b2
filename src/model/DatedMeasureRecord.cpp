#include "model/DatedMeasureRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool DatedMeasureRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<DatedMeasureRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t DatedMeasureRecord::hashCode() const
{
    return hashFields<DatedMeasureRecord>(m_id);
}

QString DatedMeasureRecord::toString() const
{
    return RecordText("DatedMeasureRecord")
        .add("firstNumber", m_firstNumber)
        .add("smallNumber", m_smallNumber)
        .add("date", m_date)
        .add("value", m_value)
        .text();
}

bool DatedMeasureRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<DatedMeasureRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool DatedMeasureRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<DatedMeasureRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_firstNumber, record->m_firstNumber)
        && ModelCompareUtil::equalIntegers(m_secondNumber, record->m_secondNumber)
        && ModelCompareUtil::equalShorts(m_smallNumber, record->m_smallNumber)
        && ModelCompareUtil::equalObjects(m_date, record->m_date)
        && ModelCompareUtil::equalDoubles(m_value, record->m_value);
}

std::shared_ptr<DatedMeasureRecord> DatedMeasureRecord::copy() const
{
    auto copy = std::make_shared<DatedMeasureRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_firstNumber = m_firstNumber;
    copy->m_secondNumber = m_secondNumber;
    copy->m_smallNumber = m_smallNumber;
    copy->m_date = m_date;
    copy->m_value = m_value;
    return copy;
}

int DatedMeasureRecord::compareTo(const DatedMeasureRecord &other) const
{
    return ModelCompareUtil::compareDateTimes(m_date, other.m_date);
}

int DatedMeasureRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<DatedMeasureRecord>(other, "DatedMeasureRecord"));
}

} // namespace quillmere
