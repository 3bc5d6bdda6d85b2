#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// An entry of an ItemListB: two texts, one of them the entry's key, and its
// position in the list. `number` holds the id of the list that owns it.
class ItemListEntryB final : public EntityBase, public PositionedRecord
{
public:
    ItemListEntryB() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class and equal key texts; the id takes no part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<ItemListEntryB> copy() const;
    // By position as numbers; both positions must be present.
    int compareTo(const ItemListEntryB &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::optional<int32_t> &getNumber() const { return m_number; }
    const std::optional<QString> &getKeyText() const { return m_keyText; }
    const std::optional<QString> &getText() const { return m_text; }
    std::optional<int32_t> getPosition() const override { return m_position; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setKeyText(std::optional<QString> keyText) { m_keyText = std::move(keyText); }
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_number;
    std::optional<QString> m_keyText;
    std::optional<QString> m_text;
    std::optional<int32_t> m_position;
};

} // namespace quillmere
