#include "model/CaptionedImageRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool CaptionedImageRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<CaptionedImageRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::size_t CaptionedImageRecord::hashCode() const
{
    return hashFields<CaptionedImageRecord>(m_id, m_position);
}

QString CaptionedImageRecord::toString() const
{
    return RecordText("CaptionedImageRecord")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("position", m_position)
        .add("image", m_image)
        .add("caption", m_caption)
        .text();
}

bool CaptionedImageRecord::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    const auto *record = asSameClass<CaptionedImageRecord>(other);
    return ModelCompareUtil::equalRecordsDeep(m_image, record->m_image)
        && ModelCompareUtil::equalRecordsDeep(m_caption, record->m_caption);
}

bool CaptionedImageRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<CaptionedImageRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool CaptionedImageRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<CaptionedImageRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::shared_ptr<CaptionedImageRecord> CaptionedImageRecord::copy() const
{
    auto copy = std::make_shared<CaptionedImageRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_caption = ModelCompareUtil::copyRecord(m_caption);
    copy->m_parentId = m_parentId;
    copy->m_position = m_position;
    return copy;
}

int CaptionedImageRecord::compareTo(const CaptionedImageRecord &other) const
{
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int CaptionedImageRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<CaptionedImageRecord>(other, "CaptionedImageRecord"));
}

} // namespace quillmere
