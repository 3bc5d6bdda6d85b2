/*
 * Declares an entry child that owns three lookup items and is equal to another by its text alone.
 * Every value is optional and a new item has none, so its position must be set before it is
 * compared for order. Copies are deep as far as the lookups go: clone and copy duplicate them,
 * while the setters take over whatever pointer they are given.
 */
#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A forward declaration is enough, since this header only stores and moves shared pointers to it;
// the source that compares and copies the items includes the full type.
class LookupItem;

// A child of an EntryRecord with three owned lookup items, a text (its equality
// key) and two dates, kept in order by its position.
class EntryLookupSetItem final : public EntityBase, public PositionedRecord
{
public:
    EntryLookupSetItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class and equal texts (both absent equal).
    bool equals(const platform::Object *other) const override;
    // Follows the text, as equals does.
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the three lookup items.
    bool deepEquals(const IEntity *other) const override;
    // Goes by id, unlike equals, so an item whose text was edited keeps its identity.
    bool sameIdentity(const IEntity *other) const override;
    // Id, parent id, text, position and both dates.
    bool fieldsEqual(const IEntity *other) const override;
    // Builds a separate item with lookups of its own and the same two categories.
    std::shared_ptr<EntryLookupSetItem> copy() const;
    // By position; both positions must be present.
    int compareTo(const EntryLookupSetItem &other) const;
    // Checks the class, then orders by position; throws on null or on another class.
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    // Returns a reference to the member, so it lives only as long as the item and shows a later
    // setFirstLookup; take a copy of the pointer to keep the lookup.
    const std::shared_ptr<LookupItem> &getFirstLookup() const { return m_firstLookup; }
    const std::shared_ptr<LookupItem> &getSecondLookup() const { return m_secondLookup; }
    const std::shared_ptr<LookupItem> &getThirdLookup() const { return m_thirdLookup; }
    const std::optional<int32_t> &getParentId() const { return m_parentId; }
    const std::optional<QString> &getText() const { return m_text; }
    const std::optional<QDateTime> &getFirstDate() const { return m_firstDate; }
    const std::optional<QDateTime> &getSecondDate() const { return m_secondDate; }
    // Returned by value, unlike the other getters, because it overrides the PositionedRecord
    // method.
    std::optional<int32_t> getPosition() const override { return m_position; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setFirstLookup(std::shared_ptr<LookupItem> item) { m_firstLookup = std::move(item); }
    void setSecondLookup(std::shared_ptr<LookupItem> item) { m_secondLookup = std::move(item); }
    void setThirdLookup(std::shared_ptr<LookupItem> item) { m_thirdLookup = std::move(item); }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    // Changes the equality key and the hash code, so take the item out of any hash table first.
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    void setFirstDate(std::optional<QDateTime> date) { m_firstDate = std::move(date); }
    void setSecondDate(std::optional<QDateTime> date) { m_secondDate = std::move(date); }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }

private:
    std::optional<int32_t> m_id;
    // Each slot may be null on its own.
    std::shared_ptr<LookupItem> m_firstLookup;
    std::shared_ptr<LookupItem> m_secondLookup;
    std::shared_ptr<LookupItem> m_thirdLookup;
    std::optional<int32_t> m_parentId;
    std::optional<QString> m_text;
    std::optional<QDateTime> m_firstDate;
    std::optional<QDateTime> m_secondDate;
    std::optional<int32_t> m_position;
};

} // namespace quillmere
