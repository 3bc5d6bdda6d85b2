#pragma once

#include "model/EntityBase.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class FlaggedLookupF;
class LookupItem;
class PositionedImageItemA;
class PositionedLinkRecord;

// A child of an EntryRecord holding one measurement: it points at one of the
// entry's link records and at a lookup (both shared), owns a lookup item and
// a list of pictures, and is kept in order by its sequence number.
class EntryMeasureItem final : public EntityBase
{
public:
    EntryMeasureItem() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class, equal ids and equal sequence numbers (absent pairs equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the pictures by the list rule.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Every field but the pictures: the link record deeply, the lookup by
    // identity.
    bool fieldsEqual(const IEntity *other) const override;
    // The copy shares both linked records.
    std::shared_ptr<EntryMeasureItem> copy() const;
    // By sequence number; both must be present.
    int compareTo(const EntryMeasureItem &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::shared_ptr<PositionedLinkRecord> &getFirstLink() const { return m_firstLink; }
    const std::shared_ptr<FlaggedLookupF> &getSecondLink() const { return m_secondLink; }
    const std::shared_ptr<LookupItem> &getLookupItem() const { return m_lookupItem; }
    const RecordList<PositionedImageItemA> &getSubItems() const { return m_subItems; }
    const std::optional<int32_t> &getParentId() const { return m_parentId; }
    const std::optional<QDateTime> &getDate() const { return m_date; }
    const std::optional<double> &getFirstMeasure() const { return m_firstMeasure; }
    const std::optional<float> &getSecondMeasure() const { return m_secondMeasure; }
    const std::optional<float> &getThirdMeasure() const { return m_thirdMeasure; }
    const std::optional<QString> &getText() const { return m_text; }
    const std::optional<int32_t> &getNumber() const { return m_number; }
    const std::optional<int32_t> &getSequence() const { return m_sequence; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setFirstLink(std::shared_ptr<PositionedLinkRecord> link) { m_firstLink = std::move(link); }
    void setSecondLink(std::shared_ptr<FlaggedLookupF> link) { m_secondLink = std::move(link); }
    void setLookupItem(std::shared_ptr<LookupItem> item) { m_lookupItem = std::move(item); }
    void setSubItems(RecordList<PositionedImageItemA> items) { m_subItems = std::move(items); }
    void setParentId(std::optional<int32_t> parentId) { m_parentId = parentId; }
    void setDate(std::optional<QDateTime> date) { m_date = std::move(date); }
    void setFirstMeasure(std::optional<double> measure) { m_firstMeasure = measure; }
    void setSecondMeasure(std::optional<float> measure) { m_secondMeasure = measure; }
    void setThirdMeasure(std::optional<float> measure) { m_thirdMeasure = measure; }
    void setText(std::optional<QString> text) { m_text = std::move(text); }
    void setNumber(std::optional<int32_t> number) { m_number = number; }
    void setSequence(std::optional<int32_t> sequence) { m_sequence = sequence; }

private:
    std::optional<int32_t> m_id;
    std::shared_ptr<PositionedLinkRecord> m_firstLink;
    std::shared_ptr<FlaggedLookupF> m_secondLink;
    std::shared_ptr<LookupItem> m_lookupItem;
    RecordList<PositionedImageItemA> m_subItems;
    std::optional<int32_t> m_parentId;
    std::optional<QDateTime> m_date;
    std::optional<double> m_firstMeasure;
    std::optional<float> m_secondMeasure;
    std::optional<float> m_thirdMeasure;
    std::optional<QString> m_text;
    std::optional<int32_t> m_number;
    std::optional<int32_t> m_sequence;
};

} // namespace quillmere
