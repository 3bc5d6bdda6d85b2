/*
 * Implements comparison, hashing, text form and copying for a list entry by passing its optional
 * fields to ModelCompareUtil and RecordText. Three notions of sameness stay separate: equals and
 * hashCode look at the key text, sameIdentity at the id, and fieldsEqual at all five fields.
 * Ordering uses the position alone, so it is independent of equals.
 */
#include "model/ItemListEntryB.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool ItemListEntryB::equals(const platform::Object *other) const
{
    // A null result from the class check makes the answer false, so the key is only read from an
    // entry of this class. Two entries that both lack a key are equal.
    const auto *entry = asSameClass<ItemListEntryB>(other);
    return entry && ModelCompareUtil::equalTexts(m_keyText, entry->m_keyText);
}

std::size_t ItemListEntryB::hashCode() const
{
    // Must hash the same field that equals compares, or equal entries could land in different hash
    // buckets. Changing the key text changes the hash.
    return hashFields<ItemListEntryB>(m_keyText);
}

QString ItemListEntryB::toString() const
{
    return RecordText("ItemListEntryB")
        .add("id", m_id)
        .add("number", m_number)
        .add("key", m_keyText)
        .add("text", m_text)
        .add("position", m_position)
        .text();
}

bool ItemListEntryB::sameIdentity(const IEntity *other) const
{
    const auto *entry = asSameClass<ItemListEntryB>(other);
    // Two entries without an id are not the same identity, unlike in fieldsEqual, where two absent
    // ids match.
    return entry && ModelCompareUtil::samePresentInteger(m_id, entry->m_id);
}

bool ItemListEntryB::fieldsEqual(const IEntity *other) const
{
    const auto *entry = asSameClass<ItemListEntryB>(other);
    return entry && ModelCompareUtil::equalIntegers(m_id, entry->m_id)
        && ModelCompareUtil::equalIntegers(m_number, entry->m_number)
        && ModelCompareUtil::equalTexts(m_keyText, entry->m_keyText)
        && ModelCompareUtil::equalTexts(m_text, entry->m_text)
        && ModelCompareUtil::equalIntegers(m_position, entry->m_position);
}

std::shared_ptr<ItemListEntryB> ItemListEntryB::copy() const
{
    auto copy = std::make_shared<ItemListEntryB>();
    // State kept by the base class is carried over separately from the fields below. A field added
    // to this class needs a line here and one in fieldsEqual.
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_number = m_number;
    copy->m_keyText = m_keyText;
    copy->m_text = m_text;
    copy->m_position = m_position;
    return copy;
}

int ItemListEntryB::compareTo(const ItemListEntryB &other) const
{
    // Entries at position 3 with keys "a" and "b" compare as 0 although equals calls them
    // different.
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int ItemListEntryB::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<ItemListEntryB>(other, "ItemListEntryB"));
}

} // namespace quillmere
