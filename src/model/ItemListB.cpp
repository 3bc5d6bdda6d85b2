/*
 * Implements a list record with an id, name and flag of its own plus an owned picture, lookup item
 * and entries. The id alone decides equals and the hash, so a list keeps its hash when it is
 * renamed or its entries change. deepEquals and copy each deal with the plain fields first,
 * through fieldsEqual and copyWithoutChildren, and then with the three children.
 */
#include "model/ItemListB.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

bool ItemListB::equals(const platform::Object *other) const
{
    const auto *list = asSameClass<ItemListB>(other);
    return list && ModelCompareUtil::equalIntegers(m_id, list->m_id);
}

std::size_t ItemListB::hashCode() const
{
    return hashFields<ItemListB>(m_id);
}

QString ItemListB::toString() const
{
    return RecordText("ItemListB")
        .add("id", m_id)
        .add("name", m_name)
        .add("item", m_lookupItem)
        .add("image", m_image)
        .add("flag", m_flag)
        .add("entries", m_entries)
        .text();
}

bool ItemListB::deepEquals(const IEntity *other) const
{
    // Checks the class and the cheap plain fields before any child is visited; the unchecked cast
    // below relies on it.
    if (!fieldsEqual(other))
        return false;
    const auto &list = static_cast<const ItemListB &>(*other);
    return ModelCompareUtil::equalRecordsDeep(m_image, list.m_image)
        && ModelCompareUtil::equalRecordsDeep(m_lookupItem, list.m_lookupItem)
        && ModelCompareUtil::equalRecordLists(m_entries, list.m_entries);
}

// Two lists without ids are equal under equals but don't count as the same record here.
bool ItemListB::sameIdentity(const IEntity *other) const
{
    const auto *list = asSameClass<ItemListB>(other);
    return list && ModelCompareUtil::samePresentInteger(m_id, list->m_id);
}

bool ItemListB::fieldsEqual(const IEntity *other) const
{
    const auto *list = asSameClass<ItemListB>(other);
    return list && ModelCompareUtil::equalIntegers(m_id, list->m_id)
        && ModelCompareUtil::equalTexts(m_name, list->m_name)
        && ModelCompareUtil::equalBooleans(m_flag, list->m_flag);
}

std::shared_ptr<ItemListB> ItemListB::copy() const
{
    // A new plain field belongs in copyWithoutChildren, which serves both kinds of copy; a new
    // owned child belongs here.
    auto copy = copyWithoutChildren();
    copy->m_lookupItem = ModelCompareUtil::copyRecord(m_lookupItem);
    copy->m_image = ModelCompareUtil::copyRecord(m_image);
    copy->m_entries = ModelCompareUtil::copyRecordList(m_entries);
    return copy;
}

std::shared_ptr<ItemListB> ItemListB::copyWithoutChildren() const
{
    auto copy = std::make_shared<ItemListB>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    copy->m_flag = m_flag;
    return copy;
}

int ItemListB::compareTo(const ItemListB &other) const
{
    return ModelCompareUtil::compareTexts(m_name, other.m_name);
}

// Settles the class, then leaves the order by name to the typed overload.
int ItemListB::compareTo(const platform::Object *other) const
{
    return compareTo(requireSameClass<ItemListB>(other, "ItemListB"));
}

} // namespace quillmere
