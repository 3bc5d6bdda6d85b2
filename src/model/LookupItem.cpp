/*
 * Builds lookup items from stored ids and implements their equality, hashing and copying. The id
 * is the key throughout, and the name counts only in fieldsEqual.
 */
#include "model/LookupItem.h"

#include "model/ModelCompareUtil.h"
#include "model/RecordText.h"

namespace quillmere {

std::shared_ptr<LookupItem> LookupItem::fromStoredId(std::optional<int32_t> storedId)
{
    // A stored 7 gives an item with id 7 and no name; 0, -1 and an absent value give a null
    // pointer, which callers must check for.
    if (!storedId || *storedId <= 0)
        return nullptr;
    auto item = std::make_shared<LookupItem>();
    item->setId(storedId);
    return item;
}

bool LookupItem::equals(const platform::Object *other) const
{
    const auto *item = asSameClass<LookupItem>(other);
    // Two items without an id are equal here, though fieldsEqual rejects the same pair.
    return item && ModelCompareUtil::equalIntegers(m_id, item->m_id);
}

std::size_t LookupItem::hashCode() const
{
    return hashFields<LookupItem>(m_id);
}

QString LookupItem::toString() const
{
    return RecordText("LookupItem").add("id", m_id).add("name", m_name).text();
}

bool LookupItem::sameIdentity(const IEntity *other) const
{
    const auto *item = asSameClass<LookupItem>(other);
    return item && ModelCompareUtil::samePresentInteger(m_id, item->m_id);
}

bool LookupItem::fieldsEqual(const IEntity *other) const
{
    const auto *item = asSameClass<LookupItem>(other);
    // Uses the strict id check, so an item without an id does not match even its own copy.
    return item && ModelCompareUtil::samePresentInteger(m_id, item->m_id)
        && ModelCompareUtil::equalTexts(m_name, item->m_name);
}

std::shared_ptr<LookupItem> LookupItem::copy() const
{
    auto copy = std::make_shared<LookupItem>();
    copyBaseTo(*copy);
    copy->m_id = m_id;
    copy->m_name = m_name;
    return copy;
}

} // namespace quillmere
