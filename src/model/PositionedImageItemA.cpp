/*
 * Compares, copies and orders a picture by its place in a list. Equality and the hash use the id
 * with the position, while sameIdentity uses the id alone, so a moved picture keeps its identity
 * but is no longer equal to its old state. The picture itself is read only by deepEquals, after
 * the plain values have matched.
 */
#include "model/PositionedImageItemA.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool PositionedImageItemA::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<PositionedImageItemA>(other);
    // Items with id 5 at positions 1 and 2 are not equal, though sameIdentity matches them.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::size_t PositionedImageItemA::hashCode() const
{
    // Takes both fields that equals reads, so moving an item inside a hash container changes its
    // hash.
    return hashFields<PositionedImageItemA>(m_id, m_position);
}

QString PositionedImageItemA::toString() const
{
    return RecordText("PositionedImageItemA")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("image", m_image)
        .add("position", m_position)
        .text();
}

bool PositionedImageItemA::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // Non-null, because fieldsEqual returned true.
    const auto *record = asSameClass<PositionedImageItemA>(other);
    return ModelCompareUtil::equalRecordsDeep(m_image, record->m_image);
}

bool PositionedImageItemA::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemA>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool PositionedImageItemA::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemA>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::shared_ptr<PositionedImageItemA> PositionedImageItemA::copy() const
{
    auto copy = std::make_shared<PositionedImageItemA>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // The picture is owned, so the new item gets a copy and not the same pointer.
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_parentId = m_parentId;
    copy->m_position = m_position;
    return copy;
}

int PositionedImageItemA::compareTo(const PositionedImageItemA &other) const
{
    // Items at the same position give 0 whatever their ids are.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int PositionedImageItemA::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<PositionedImageItemA>(other, "PositionedImageItemA"));
}

} // namespace quillmere
