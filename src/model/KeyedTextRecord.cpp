/*
 * Supplies equality, hashing, ordering and copying for a text stored under a key text. The key
 * drives equals, hashCode and compareTo, so these agree on which records match, while sameIdentity
 * relies on the id and fieldsEqual on all four fields. The fields are optional, and absence is
 * handled by ModelCompareUtil: equality accepts it, ordering does not.
 */
#include "model/KeyedTextRecord.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool KeyedTextRecord::equals(const platform::Object *other) const
{
    const auto *record = asSameClass<KeyedTextRecord>(other);
    return record && ModelCompareUtil::equalTexts(m_keyText, record->m_keyText);
}

std::size_t KeyedTextRecord::hashCode() const
{
    // Only the key goes in, matching equals; adding the id would give equal records different
    // hashes.
    return hashFields<KeyedTextRecord>(m_keyText);
}

QString KeyedTextRecord::toString() const
{
    return RecordText("KeyedTextRecord")
        .add("id", m_id)
        .add("number", m_number)
        .add("keyText", m_keyText)
        .add("text", m_text)
        .text();
}

bool KeyedTextRecord::sameIdentity(const IEntity *other) const
{
    const auto *record = asSameClass<KeyedTextRecord>(other);
    // Requires an id on both sides, so two records that have not been given one do not match here
    // even if their keys do.
    return record && ModelCompareUtil::samePresentInteger(m_id, record->m_id);
}

bool KeyedTextRecord::fieldsEqual(const IEntity *other) const
{
    const auto *record = asSameClass<KeyedTextRecord>(other);
    return record && ModelCompareUtil::equalIntegers(m_id, record->m_id)
        && ModelCompareUtil::equalIntegers(m_number, record->m_number)
        && ModelCompareUtil::equalTexts(m_keyText, record->m_keyText)
        && ModelCompareUtil::equalTexts(m_text, record->m_text);
}

std::shared_ptr<KeyedTextRecord> KeyedTextRecord::copy() const
{
    auto copy = std::make_shared<KeyedTextRecord>();
    // Base state first, then each own field by value; setting a field on the copy later leaves
    // this record unchanged.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_number = m_number;
    copy->m_keyText = m_keyText;
    copy->m_text = m_text;
    return copy;
}

int KeyedTextRecord::compareTo(const KeyedTextRecord &other) const
{
    // Throws NullValueError when either key is absent, so a list must have all its keys set before
    // it is sorted.
    return ModelCompareUtil::compareTexts(m_keyText, other.m_keyText);
}

int KeyedTextRecord::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<KeyedTextRecord>(other, "KeyedTextRecord"));
}

} // namespace quillmere
