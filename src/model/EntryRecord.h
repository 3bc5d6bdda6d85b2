#pragma once

#include "model/EntityBase.h"

#include <QDateTime>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class CompositeRecord;
class DatedMeasureRecord;
class EntryCodedSpanItem;
class EntryDatedLinkItem;
class EntryLabelledDateItem;
class EntryLookupLinkItem;
class EntryLookupSetItem;
class EntryMeasureItem;
class PositionedImageItemB;
class PositionedLinkRecord;

// The main record: one entry with four dates, a related record it shares with
// the registry, and nine ordered child lists that it owns. A new entry has no
// lists; whoever installs a list shares that list object with the entry.
// Entries sort by their first date, then their second.
class EntryRecord final : public EntityBase
{
public:
    EntryRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id (two absent ids are equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the nine lists by the list rule.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Id, the related record by deepEquals and the four dates; no list takes
    // part.
    bool fieldsEqual(const IEntity *other) const override;
    // copyWithoutChildren, then a new list of copies for every present list; a measure that
    // names one of the source's link records names the copy's link in its place.
    std::shared_ptr<EntryRecord> copy() const;
    // Id, related record (shared) and dates; all nine lists are left absent.
    std::shared_ptr<EntryRecord> copyWithoutChildren() const;
    // By first date, then by second date; the dates compared must be present.
    int compareTo(const EntryRecord &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::shared_ptr<CompositeRecord> &getRelatedRecord() const { return m_relatedRecord; }
    const std::optional<QDateTime> &getFirstDate() const { return m_firstDate; }
    const std::optional<QDateTime> &getSecondDate() const { return m_secondDate; }
    const std::optional<QDateTime> &getThirdDate() const { return m_thirdDate; }
    const std::optional<QDateTime> &getFourthDate() const { return m_fourthDate; }
    const RecordList<DatedMeasureRecord> &getValueItems() const { return m_valueItems; }
    const RecordList<EntryDatedLinkItem> &getDatedLinkItems() const { return m_datedLinkItems; }
    const RecordList<EntryLookupSetItem> &getLookupSetItems() const { return m_lookupSetItems; }
    const RecordList<EntryLabelledDateItem> &getLabelledDateItems() const
    {
        return m_labelledDateItems;
    }
    const RecordList<EntryCodedSpanItem> &getCodedSpanItems() const { return m_codedSpanItems; }
    const RecordList<EntryLookupLinkItem> &getLookupLinkItems() const { return m_lookupLinkItems; }
    const RecordList<PositionedLinkRecord> &getLinkRecords() const { return m_linkRecords; }
    const RecordList<EntryMeasureItem> &getMeasureItems() const { return m_measureItems; }
    const RecordList<PositionedImageItemB> &getImageItems() const { return m_imageItems; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setRelatedRecord(std::shared_ptr<CompositeRecord> record)
    {
        m_relatedRecord = std::move(record);
    }
    void setFirstDate(std::optional<QDateTime> date) { m_firstDate = std::move(date); }
    void setSecondDate(std::optional<QDateTime> date) { m_secondDate = std::move(date); }
    void setThirdDate(std::optional<QDateTime> date) { m_thirdDate = std::move(date); }
    void setFourthDate(std::optional<QDateTime> date) { m_fourthDate = std::move(date); }
    void setValueItems(RecordList<DatedMeasureRecord> items) { m_valueItems = std::move(items); }
    void setDatedLinkItems(RecordList<EntryDatedLinkItem> items)
    {
        m_datedLinkItems = std::move(items);
    }
    void setLookupSetItems(RecordList<EntryLookupSetItem> items)
    {
        m_lookupSetItems = std::move(items);
    }
    void setLabelledDateItems(RecordList<EntryLabelledDateItem> items)
    {
        m_labelledDateItems = std::move(items);
    }
    void setCodedSpanItems(RecordList<EntryCodedSpanItem> items)
    {
        m_codedSpanItems = std::move(items);
    }
    void setLookupLinkItems(RecordList<EntryLookupLinkItem> items)
    {
        m_lookupLinkItems = std::move(items);
    }
    void setLinkRecords(RecordList<PositionedLinkRecord> items)
    {
        m_linkRecords = std::move(items);
    }
    void setMeasureItems(RecordList<EntryMeasureItem> items) { m_measureItems = std::move(items); }
    void setImageItems(RecordList<PositionedImageItemB> items) { m_imageItems = std::move(items); }

private:
    void pointCopiedMeasuresAtOwnLinks(const EntryRecord &source);

    std::optional<int32_t> m_id;
    std::shared_ptr<CompositeRecord> m_relatedRecord;
    std::optional<QDateTime> m_firstDate;
    std::optional<QDateTime> m_secondDate;
    std::optional<QDateTime> m_thirdDate;
    std::optional<QDateTime> m_fourthDate;
    RecordList<DatedMeasureRecord> m_valueItems;
    RecordList<EntryDatedLinkItem> m_datedLinkItems;
    RecordList<EntryLookupSetItem> m_lookupSetItems;
    RecordList<EntryLabelledDateItem> m_labelledDateItems;
    RecordList<EntryCodedSpanItem> m_codedSpanItems;
    RecordList<EntryLookupLinkItem> m_lookupLinkItems;
    RecordList<PositionedLinkRecord> m_linkRecords;
    RecordList<EntryMeasureItem> m_measureItems;
    RecordList<PositionedImageItemB> m_imageItems;
};

} // namespace quillmere
