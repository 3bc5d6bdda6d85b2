#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class LookupItem;

// A child of an EntryRecord: a date with a text (its equality key) and an
// owned lookup item, kept in order by its position.
class EntryLabelledDateItem final : public EntityBase, public PositionedRecord
{
public:
    EntryLabelledDateItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class and equal texts (both absent equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the lookup item.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, parent id, text, position and date.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<EntryLabelledDateItem> copy() const;
    // By position; both positions must be present.
    int compareTo(const EntryLabelledDateItem &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::shared_ptr<LookupItem> &getLookupItem() const { return m_lookupItem; }
    const std::optional<int32_t> &getParentId() const { return m_parentId; }
    const std::optional<QString> &getText() const { return m_text; }
    std::optional<int32_t> getPosition() const override { return m_position; }
    const std::optional<QDateTime> &getDate() const { return m_date; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setLookupItem(std::shared_ptr<LookupItem> item) { m_lookupItem = std::move(item); }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    void setPosition(std::optional<int32_t> position) override { m_position = position; }
    void setDate(std::optional<QDateTime> date) { m_date = std::move(date); }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<LookupItem> m_lookupItem;
    std::optional<int32_t> m_parentId;
    std::optional<QString> m_text;
    std::optional<int32_t> m_position;
    std::optional<QDateTime> m_date;
};

} // namespace quillmere
