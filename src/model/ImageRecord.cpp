/*
 * Creates, compares, copies and orders picture records. equals and the hash rest on the id,
 * fieldsEqual adds name, file bytes and time stamp, and deepEquals goes on to the owned lookup
 * item. The scaled bytes are copied and printed but never compared, so two pictures that differ
 * only there still pass deepEquals.
 */
#include "model/ImageRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

std::shared_ptr<ImageRecord> ImageRecord::fromStoredId(std::optional<int32_t> storedId)
{
    // Absent, zero and negative ids all mean no picture, so the caller must be ready for nullptr.
    // An id of 7 yields a record with id 7 and its other fields absent.
    if (!storedId || *storedId <= 0)
        return nullptr;
    auto image = std::make_shared<ImageRecord>();
    image->setId(storedId);
    return image;
}

bool ImageRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<ImageRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id);
}

std::size_t ImageRecord::hashCode() const
{
    return hashFields<ImageRecord>(m_id);
}

QString ImageRecord::toString() const
{
    return RecordText("ImageRecord")
        .add("id", m_id)
        .add("name", m_name)
        .add("scaledImageData", m_scaledImageData)
        .add("timestamp", m_timestamp)
        .add("lookupItem", m_lookupItem)
        .text();
}

bool ImageRecord::deepEquals(const IEntity *other) const
{
    // Must run first: it settles that the class matches, which lets the pointer below be used
    // without a null check.
    if (!fieldsEqual(other))
        return false;
    const auto *record = asSameClass<ImageRecord>(other);
    return ModelCompareUtil::equalRecordsDeep(m_lookupItem, record->m_lookupItem);
}

bool ImageRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<ImageRecord>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool ImageRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<ImageRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalTexts(m_name, record->m_name)
        && ModelCompareUtil::equalObjects(m_imageData, record->m_imageData)
        && ModelCompareUtil::equalObjects(m_timestamp, record->m_timestamp);
}

std::shared_ptr<ImageRecord> ImageRecord::copy() const
{
    auto copy = std::make_shared<ImageRecord>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_scaledImageData = m_scaledImageData;
    copy->m_timestamp = m_timestamp;
    // The lookup item is copied as a record of its own, so an edit to the copy's item doesn't
    // reach this picture. The byte arrays beside it can share their storage, as QByteArray copies
    // on write.
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_imageData = m_imageData;
    return copy;
}

int ImageRecord::compareTo(const ImageRecord &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int ImageRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<ImageRecord>(other, "ImageRecord"));
}

} // namespace quillmere
