/*
 * Holds the values, links and list of one child record and declares how it is compared, copied and
 * printed. A new record starts empty and is filled through setters, which store what they are
 * given without checking it or telling any other record. The position is also reachable through
 * PositionedRecord, whose static helpers reorder siblings by calling getPosition and setPosition
 * on each of them. Code that keeps records in a sorted or hashed container has to watch the id and
 * the name, since equality and order rest on them.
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

// Forward declarations are enough here because the header only stores and passes shared pointers
// to these classes. Code that reads a linked record's members has to include that record's own
// header.
class DetailProfileRecord;
class ImageRecord;
class ItemListA;
class ItemListB;
class KeyedTextRecord;
class LookupItem;
class NamedGroupRecord;
class NamedLookupRecord;

// A child of an EntryRecord, kept in order by its position, that points at five
// records it shares with the registry, owns a picture and a lookup item, and
// owns a list of keyed texts. Ordered by name.
class PositionedLinkRecord final : public EntityBase, public PositionedRecord
{
public:
    PositionedLinkRecord() = default;

    // Gives callers that know only IEntity the same result as copy(), with the pointer converted
    // to the base type.
    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id when this record has one; else by name (both absent equal).
    bool equals(const platform::Object *other) const override;
    // Has to agree with equals: two records with the same id but different names are equal there,
    // so they must hash alike, and the name cannot be mixed in when an id is present.
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the keyed texts by the list rule.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Every field but the keyed texts; the five links by sameIdentity.
    bool fieldsEqual(const IEntity *other) const override;
    // The copy shares the five linked records and copies the owned ones.
    std::shared_ptr<PositionedLinkRecord> copy() const;
    // By name, code unit by code unit; both names must be present.
    int compareTo(const PositionedLinkRecord &other) const;
    int compareTo(const platform::Object *other) const;

    // The getters that return a reference show the live field, so a later setter call changes what
    // the caller sees. Take a copy to keep the old value.
    const std::optional<int32_t> &getId() const { return m_id; }
    const std::optional<int32_t> &getFirstNumber() const { return m_firstNumber; }
    const std::optional<QString> &getName() const { return m_name; }
    // Returned by value, unlike its neighbours, because the signature comes from PositionedRecord.
    std::optional<int32_t> getPosition() const override { return m_position; }
    const std::optional<QDateTime> &getFirstDate() const { return m_firstDate; }
    const std::optional<QDateTime> &getSecondDate() const { return m_secondDate; }
    const std::shared_ptr<NamedGroupRecord> &getFirstLink() const { return m_firstLink; }
    const std::shared_ptr<NamedLookupRecord> &getSecondLink() const { return m_secondLink; }
    const std::shared_ptr<ItemListA> &getThirdLink() const { return m_thirdLink; }
    const std::shared_ptr<ItemListB> &getFourthLink() const { return m_fourthLink; }
    const std::shared_ptr<DetailProfileRecord> &getFifthLink() const { return m_fifthLink; }
    const std::shared_ptr<ImageRecord> &getFirstPart() const { return m_firstPart; }
    const std::optional<int32_t> &getSecondNumber() const { return m_secondNumber; }
    const std::optional<int32_t> &getThirdNumber() const { return m_thirdNumber; }
    const std::optional<int32_t> &getFourthNumber() const { return m_fourthNumber; }
    const std::optional<int32_t> &getFifthNumber() const { return m_fifthNumber; }
    const std::optional<int32_t> &getSixthNumber() const { return m_sixthNumber; }
    const std::shared_ptr<LookupItem> &getSecondPart() const { return m_secondPart; }
    const RecordList<KeyedTextRecord> &getItems() const { return m_items; }

    // Changing the id changes which records this one equals, so do it while the record is not a
    // key in a hashed container.
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setFirstNumber(std::optional<int32_t> number) { m_firstNumber = number; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    // Changes this record alone. To keep positions unique, go through moveUp or moveDown: moving
    // up from 3 gives the sibling at 2 the 3 and this record the 2.
    void setPosition(std::optional<int32_t> position) override { m_position = position; }
    void setFirstDate(std::optional<QDateTime> date) { m_firstDate = std::move(date); }
    void setSecondDate(std::optional<QDateTime> date) { m_secondDate = std::move(date); }
    void setFirstLink(std::shared_ptr<NamedGroupRecord> link) { m_firstLink = std::move(link); }
    void setSecondLink(std::shared_ptr<NamedLookupRecord> link) { m_secondLink = std::move(link); }
    void setThirdLink(std::shared_ptr<ItemListA> link) { m_thirdLink = std::move(link); }
    void setFourthLink(std::shared_ptr<ItemListB> link) { m_fourthLink = std::move(link); }
    void setFifthLink(std::shared_ptr<DetailProfileRecord> link) { m_fifthLink = std::move(link); }
    void setFirstPart(std::shared_ptr<ImageRecord> part) { m_firstPart = std::move(part); }
    void setSecondNumber(std::optional<int32_t> number) { m_secondNumber = number; }
    void setThirdNumber(std::optional<int32_t> number) { m_thirdNumber = number; }
    void setFourthNumber(std::optional<int32_t> number) { m_fourthNumber = number; }
    void setFifthNumber(std::optional<int32_t> number) { m_fifthNumber = number; }
    void setSixthNumber(std::optional<int32_t> number) { m_sixthNumber = number; }
    void setSecondPart(std::shared_ptr<LookupItem> part) { m_secondPart = std::move(part); }
    // Stores the list object itself, not a copy of its elements, so a caller that keeps its
    // pointer still shares the list.
    void setItems(RecordList<KeyedTextRecord> items) { m_items = std::move(items); }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_firstNumber;
    std::optional<QString> m_name;
    // Counts from 1. While it is absent, moveUp and moveDown do nothing, and removeAndRenumber
    // sorts the record as 0: positions absent, 2 and 5 become 1, 2 and 3.
    std::optional<int32_t> m_position;
    std::optional<QDateTime> m_firstDate;
    std::optional<QDateTime> m_secondDate;
    // Shared, as are the next four links: a change made to the linked record shows in each record
    // that points at it, copies of this one included.
    std::shared_ptr<NamedGroupRecord> m_firstLink;
    std::shared_ptr<NamedLookupRecord> m_secondLink;
    std::shared_ptr<ItemListA> m_thirdLink;
    std::shared_ptr<ItemListB> m_fourthLink;
    std::shared_ptr<DetailProfileRecord> m_fifthLink;
    std::shared_ptr<ImageRecord> m_firstPart;
    std::optional<int32_t> m_secondNumber;
    std::optional<int32_t> m_thirdNumber;
    std::optional<int32_t> m_fourthNumber;
    std::optional<int32_t> m_fifthNumber;
    std::optional<int32_t> m_sixthNumber;
    std::shared_ptr<LookupItem> m_secondPart;
    RecordList<KeyedTextRecord> m_items;
};

} // namespace quillmere
