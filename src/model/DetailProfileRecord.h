#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class CaptionedImageRecord;
class CodedFlaggedLookup;
class FlaggedLookupC;
class FlaggedLookupD;
class FlaggedLookupE;
class ImageRecord;
class LookupItem;
class RecordLink;

// A record of texts, numbers and flags that points at four lookups (shared),
// owns a picture and a lookup item, and owns two child lists: its links to
// other detail records and its captioned pictures. Ordered by name.
//
// A link may point at a record whose own links point back here, so two such
// records keep each other alive. Whoever holds the records for good (the
// registry) releases that cycle by clearing each record's links
// (setFirstItems(nullptr)) when it lets go of its records.
class DetailProfileRecord final : public EntityBase
{
public:
    // A new record has thirdFlag false and fourthFlag true.
    DetailProfileRecord();

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id (two absent ids are equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then the links and the captioned pictures by the list rule.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Every field but the two lists; lookups and owned records by deepEquals.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<DetailProfileRecord> copy() const;
    // The values and the four lookups; owned records and both lists are left
    // absent.
    std::shared_ptr<DetailProfileRecord> copyFields() const;
    // By name, code unit by code unit; both names must be present.
    int compareTo(const DetailProfileRecord &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::optional<QString> &getName() const { return m_name; }
    const std::shared_ptr<FlaggedLookupC> &getFirstLink() const { return m_firstLink; }
    const std::shared_ptr<FlaggedLookupD> &getSecondLink() const { return m_secondLink; }
    const std::shared_ptr<FlaggedLookupE> &getThirdLink() const { return m_thirdLink; }
    const std::optional<QString> &getSecondText() const { return m_secondText; }
    const std::optional<QString> &getThirdText() const { return m_thirdText; }
    const std::optional<QString> &getFourthText() const { return m_fourthText; }
    const std::optional<QString> &getFifthText() const { return m_fifthText; }
    const std::optional<QString> &getSixthText() const { return m_sixthText; }
    const std::optional<bool> &getFirstFlag() const { return m_firstFlag; }
    const std::optional<bool> &getSecondFlag() const { return m_secondFlag; }
    const std::optional<int32_t> &getFirstNumber() const { return m_firstNumber; }
    const std::optional<int32_t> &getSecondNumber() const { return m_secondNumber; }
    const std::optional<int32_t> &getThirdNumber() const { return m_thirdNumber; }
    const std::optional<int32_t> &getFourthNumber() const { return m_fourthNumber; }
    const std::optional<int32_t> &getFifthNumber() const { return m_fifthNumber; }
    const std::optional<int32_t> &getSixthNumber() const { return m_sixthNumber; }
    const std::optional<int32_t> &getSeventhNumber() const { return m_seventhNumber; }
    const std::shared_ptr<CodedFlaggedLookup> &getFourthLink() const { return m_fourthLink; }
    const std::optional<bool> &getThirdFlag() const { return m_thirdFlag; }
    const std::shared_ptr<ImageRecord> &getFirstPart() const { return m_firstPart; }
    const std::shared_ptr<LookupItem> &getSecondPart() const { return m_secondPart; }
    const std::optional<bool> &getFourthFlag() const { return m_fourthFlag; }
    const RecordList<RecordLink> &getFirstItems() const { return m_firstItems; }
    const RecordList<CaptionedImageRecord> &getSecondItems() const { return m_secondItems; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setFirstLink(std::shared_ptr<FlaggedLookupC> link) { m_firstLink = std::move(link); }
    void setSecondLink(std::shared_ptr<FlaggedLookupD> link) { m_secondLink = std::move(link); }
    void setThirdLink(std::shared_ptr<FlaggedLookupE> link) { m_thirdLink = std::move(link); }
    void setSecondText(std::optional<QString> text) { m_secondText = std::move(text); }
    void setThirdText(std::optional<QString> text) { m_thirdText = std::move(text); }
    void setFourthText(std::optional<QString> text) { m_fourthText = std::move(text); }
    void setFifthText(std::optional<QString> text) { m_fifthText = std::move(text); }
    void setSixthText(std::optional<QString> text) { m_sixthText = std::move(text); }
    void setFirstFlag(std::optional<bool> flag) { m_firstFlag = flag; }
    void setSecondFlag(std::optional<bool> flag) { m_secondFlag = flag; }
    void setFirstNumber(std::optional<int32_t> number) { m_firstNumber = number; }
    void setSecondNumber(std::optional<int32_t> number) { m_secondNumber = number; }
    void setThirdNumber(std::optional<int32_t> number) { m_thirdNumber = number; }
    void setFourthNumber(std::optional<int32_t> number) { m_fourthNumber = number; }
    void setFifthNumber(std::optional<int32_t> number) { m_fifthNumber = number; }
    void setSixthNumber(std::optional<int32_t> number) { m_sixthNumber = number; }
    void setSeventhNumber(std::optional<int32_t> number) { m_seventhNumber = number; }
    void setFourthLink(std::shared_ptr<CodedFlaggedLookup> link) { m_fourthLink = std::move(link); }
    void setThirdFlag(std::optional<bool> flag) { m_thirdFlag = flag; }
    void setFirstPart(std::shared_ptr<ImageRecord> part) { m_firstPart = std::move(part); }
    void setSecondPart(std::shared_ptr<LookupItem> part) { m_secondPart = std::move(part); }
    void setFourthFlag(std::optional<bool> flag) { m_fourthFlag = flag; }
    void setFirstItems(RecordList<RecordLink> items) { m_firstItems = std::move(items); }
    void setSecondItems(RecordList<CaptionedImageRecord> items)
    {
        m_secondItems = std::move(items);
    }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::shared_ptr<FlaggedLookupC> m_firstLink;
    std::shared_ptr<FlaggedLookupD> m_secondLink;
    std::shared_ptr<FlaggedLookupE> m_thirdLink;
    std::optional<QString> m_secondText;
    std::optional<QString> m_thirdText;
    std::optional<QString> m_fourthText;
    std::optional<QString> m_fifthText;
    std::optional<QString> m_sixthText;
    std::optional<bool> m_firstFlag;
    std::optional<bool> m_secondFlag;
    std::optional<int32_t> m_firstNumber;
    std::optional<int32_t> m_secondNumber;
    std::optional<int32_t> m_thirdNumber;
    std::optional<int32_t> m_fourthNumber;
    std::optional<int32_t> m_fifthNumber;
    std::optional<int32_t> m_sixthNumber;
    std::optional<int32_t> m_seventhNumber;
    std::shared_ptr<CodedFlaggedLookup> m_fourthLink;
    std::optional<bool> m_thirdFlag;
    std::shared_ptr<ImageRecord> m_firstPart;
    std::shared_ptr<LookupItem> m_secondPart;
    std::optional<bool> m_fourthFlag;
    RecordList<RecordLink> m_firstItems;
    RecordList<CaptionedImageRecord> m_secondItems;
};

} // namespace quillmere
