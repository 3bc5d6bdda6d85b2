/*
 * Implements a list entry that points to a shared text profile record and carries a number and a
 * position. The linked record takes part in all three equality tests, compared in full by equals
 * and fieldsEqual but only by identity in sameIdentity. Number and position count in fieldsEqual
 * alone, and position sets the order.
 */
#include "model/ItemListEntryA.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"
#include "model/TextProfileRecord.h"

namespace quillmere {

// Moving an entry from position 1 to 2 leaves this true and makes fieldsEqual false. Editing the
// linked record of one side can turn it false although neither entry changed.
bool ItemListEntryA::equals(const platform::Object *other) const
{
    const auto *entry = asSameClass<ItemListEntryA>(other);
    return entry && ModelCompareUtil::equalIntegers(m_id, entry->m_id)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, entry->m_linkedRecord);
}

std::size_t ItemListEntryA::hashCode() const
{
    // The linked record is compared in full; the id alone keeps equal entries alike.
    return hashFields<ItemListEntryA>(m_id);
}

QString ItemListEntryA::toString() const
{
    return RecordText("ItemListEntryA")
        .add("id", m_id)
        .add("record", m_linkedRecord)
        .add("number", m_number)
        .add("position", m_position)
        .text();
}

bool ItemListEntryA::sameIdentity(const IEntity *other) const
{
    const auto *entry = asSameClass<ItemListEntryA>(other);
    return entry && ModelCompareUtil::samePresentInteger(m_id, entry->m_id)
        && ModelCompareUtil::equalRecordsIdentity(m_linkedRecord, entry->m_linkedRecord);
}

bool ItemListEntryA::fieldsEqual(const IEntity *other) const
{
    const auto *entry = asSameClass<ItemListEntryA>(other);
    return entry && ModelCompareUtil::equalIntegers(m_id, entry->m_id)
        && ModelCompareUtil::equalRecordsDeep(m_linkedRecord, entry->m_linkedRecord)
        && ModelCompareUtil::equalIntegers(m_number, entry->m_number)
        && ModelCompareUtil::equalIntegers(m_position, entry->m_position);
}

std::shared_ptr<ItemListEntryA> ItemListEntryA::copy() const
{
    auto copy = std::make_shared<ItemListEntryA>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    // Copies the pointer, not the record, so a change to the linked record shows through both
    // entries.
    copy->m_linkedRecord = m_linkedRecord;
    copy->m_number = m_number;
    copy->m_position = m_position;
    return copy;
}

// Entries at the same position tie, even when their ids differ.
int ItemListEntryA::compareTo(const ItemListEntryA &other) const
{
    return ModelCompareUtil::compareIntegers(m_position, other.m_position);
}

int ItemListEntryA::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<ItemListEntryA>(other, "ItemListEntryA"));
}

} // namespace quillmere
