/*
 * Gives a positioned picture its comparisons, text, copy and sort order. The position belongs to
 * equality and the hash but not to identity, so renumbering a list makes its items unequal to
 * their earlier copies while sameIdentity still pairs them by id. Comparing the picture is left to
 * deepEquals, which first lets fieldsEqual settle the integers.
 */
#include "model/PositionedImageItemB.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool PositionedImageItemB::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<PositionedImageItemB>(other);
    // Both values must match: id 8 at position 3 does not equal id 8 at position 4.
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::size_t PositionedImageItemB::hashCode() const
{
    // Covers the same two fields as equals. Set the position before the item goes into a hash
    // container.
    return hashFields<PositionedImageItemB>(m_id, m_position);
}

QString PositionedImageItemB::toString() const
{
    return RecordText("PositionedImageItemB")
        .add("id", m_id)
        .add("parentId", m_parentId)
        .add("image", m_image)
        .add("position", m_position)
        .text();
}

bool PositionedImageItemB::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // fieldsEqual has already ruled out null and other classes.
    const auto *record = asSameClass<PositionedImageItemB>(other);
    return ModelCompareUtil::equalRecordsDeep(m_image, record->m_image);
}

bool PositionedImageItemB::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemB>(other);
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool PositionedImageItemB::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<PositionedImageItemB>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_parentId, record->m_parentId)
        && ModelCompareUtil::equalIntegers(m_position, record->m_position);
}

std::shared_ptr<PositionedImageItemB> PositionedImageItemB::copy() const
{
    auto copy = std::make_shared<PositionedImageItemB>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Without copyRecord both items would hold one picture, and an edit in one would show in the
    // other.
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_parentId = m_parentId;
    copy->m_position = m_position;
    return copy;
}

int PositionedImageItemB::compareTo(const PositionedImageItemB &other) const
{
    // Neither the id nor the parent id breaks a tie in position.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int PositionedImageItemB::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<PositionedImageItemB>(other, "PositionedImageItemB"));
}

} // namespace quillmere
