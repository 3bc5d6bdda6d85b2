#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A text under a key text, with a number (the id of the record that holds it).
// The key text is its identity for equals and its ordering.
class KeyedTextRecord final : public EntityBase
{
public:
    KeyedTextRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By key text; the id does not take part.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<KeyedTextRecord> copy() const;
    int compareTo(const KeyedTextRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<QString> getKeyText() const { return m_keyText; }
    std::optional<int32_t> getNumber() const { return m_number; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<QString> getText() const { return m_text; }
    void setKeyText(std::optional<QString> keyText) { m_keyText = std::move(keyText); }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_number;
    std::optional<QString> m_keyText;
    std::optional<QString> m_text;
};

} // namespace quillmere
