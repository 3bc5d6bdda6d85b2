/*
 * Implements a named list that owns a picture, a lookup item and entries. Comparison widens in
 * steps: equals and sameIdentity read the id, fieldsEqual adds name and flag, and deepEquals
 * continues into the owned records. Copying is layered likewise, with copy starting from
 * copyWithoutChildren and then adding the children.
 */
#include "model/ItemListA.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

ItemListA::ItemListA()
    : m_flag(true)
{ }

bool ItemListA::equals(const platform::Object *other) const
{
    const auto *list = asSameClass<ItemListA>(other);
    return list && ModelCompareUtil::equalIntegers(m_id, list->m_id);
}

std::size_t ItemListA::hashCode() const
{
    return hashFields<ItemListA>(m_id);
}

// Prints the picture and lookup item but not the entries.
QString ItemListA::toString() const
{
    return RecordText("ItemListA")
        .add("id", m_id)
        .add("name", m_name)
        .add("image", m_image)
        .add("item", m_lookupItem)
        .add("flag", m_flag)
        .text();
}

bool ItemListA::deepEquals(const IEntity *other) const
{
    if (!fieldsEqual(other))
        return false;
    // The cast needs no check of its own because fieldsEqual has just confirmed the class. Moving
    // it above that test would read a record of another class as a list.
    const auto &list = static_cast<const ItemListA &>(*other);
    return ModelCompareUtil::equalRecordsDeep(m_image, list.m_image)
        && ModelCompareUtil::equalRecordsDeep(m_lookupItem, list.m_lookupItem)
        && ModelCompareUtil::equalRecordLists(m_entries, list.m_entries);
}

bool ItemListA::sameIdentity(const IEntity *other) const
{
    const auto *list = asSameClass<ItemListA>(other);
    return list && ModelCompareUtil::samePresentInteger(m_id, list->m_id);
}

bool ItemListA::fieldsEqual(const IEntity *other) const
{
    const auto *list = asSameClass<ItemListA>(other);
    return list && ModelCompareUtil::equalIntegers(m_id, list->m_id)
        && ModelCompareUtil::equalTexts(m_name, list->m_name)
        && ModelCompareUtil::equalBooleans(m_flag, list->m_flag);
}

std::shared_ptr<ItemListA> ItemListA::copy() const
{
    auto copy = copyWithoutChildren();
    // Children are copied rather than shared, so editing them in the copy leaves this list as it
    // was.
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_entries = ModelCompareUtil::copyRecordList(m_entries);
    return copy;
}

std::shared_ptr<ItemListA> ItemListA::copyWithoutChildren() const
{
    auto copy = std::make_shared<ItemListA>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    // Needed even though the constructor sets the flag: without it, a list whose flag is false or
    // absent would be copied with true.
    copy->m_flag = m_flag;
    return copy;
}

int ItemListA::compareTo(const ItemListA &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

int ItemListA::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<ItemListA>(other, "ItemListA"));
}

} // namespace quillmere
