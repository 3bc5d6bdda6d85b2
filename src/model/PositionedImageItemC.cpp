/*
 * Handles a positioned picture that carries both a parent id and a group id. Those two ids count
 * in fieldsEqual and deepEquals but not in equals, the hash or the order, so assigning an item to
 * another group changes its content and not its equality. The picture is compared last, and only
 * when the integers agree.
 */
#include "model/PositionedImageItemC.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool PositionedImageItemC::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<PositionedImageItemC>(other);
    // The parent and group ids are left out: id 6 at position 2 equals id 6 at position 2 in
    // another group.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::size_t PositionedImageItemC::hashCode() const
{
    // Adding the group id here without adding it to equals would let equal items hash apart.
    return hashFields<PositionedImageItemC>(m_id, m_position);
}

QString PositionedImageItemC::toString() const
{
    return RecordText("PositionedImageItemC")
        .add("id", m_id)
        .add("image", m_image)
        .add("position", m_position)
        .add("parentId", m_parentId)
        .add("groupId", m_groupId)
        .text();
}

bool PositionedImageItemC::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // Safe to read without a check, as fieldsEqual is true only for an object of this class.
    const auto *record = asSameClass<PositionedImageItemC>(other);
    return ModelCompareUtil::equalRecordsDeep(m_image, record->m_image);
}

bool PositionedImageItemC::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemC>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool PositionedImageItemC::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemC>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_groupId, record->m_groupId);
}

std::shared_ptr<PositionedImageItemC> PositionedImageItemC::copy() const
{
    auto copy = std::make_shared<PositionedImageItemC>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Each copy holds its own picture; the remaining fields are plain values.
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_position = m_position;
    copy->m_parentId = m_parentId;
    copy->m_groupId = m_groupId;
    return copy;
}

int PositionedImageItemC::compareTo(const PositionedImageItemC &other) const
{
    // Only positions are compared, so items of different groups sort together by position.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int PositionedImageItemC::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<PositionedImageItemC>(other, "PositionedImageItemC"));
}

} // namespace quillmere
