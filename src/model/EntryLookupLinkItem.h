/*
 * Carries an amount for a lookup item under a parent. Unlike the other entry children here it has
 * no position and no order of its own. The key has two parts, so a link moved to another parent
 * becomes a different link to equals and hashCode.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/LookupItem.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A link of an entry to a lookup entry with an amount; the id and the parent id
// together make its identity.
class EntryLookupLinkItem final : public EntityBase
{
public:
    EntryLookupLinkItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id and parent id.
    bool equals(const platform::Object *other) const override;
    // Covers both key parts, as equals does.
    std::size_t hashCode() const override;
    QString toString() const override;
    // The lookup item is part of fieldsEqual in this class, so nothing is left to add.
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<EntryLookupLinkItem> copy() const;

    std::shared_ptr<LookupItem> getLookupItem() const { return m_lookupItem; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<int32_t> getAmount() const { return m_amount; }
    std::optional<int32_t> getParentId() const { return m_parentId; }
    void setLookupItem(std::shared_ptr<LookupItem> lookupItem)
    {
        m_lookupItem = std::move(lookupItem);
    }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setAmount(std::optional<int32_t> amount) { m_amount = amount; }
    // Changes half of the key, so do not call it while the link sits in a hash table.
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<int32_t> m_parentId;
    std::optional<int32_t> m_amount;
};

} // namespace quillmere
