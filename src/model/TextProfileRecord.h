#pragma once

#include "model/EntityBase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

class ImageRecord;
class LookupItem;

// A record made mostly of texts, with numbers, amounts, flags, an owned lookup
// item and an owned picture. Ordered by name.
class TextProfileRecord final : public EntityBase
{
public:
    TextProfileRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // Same class and equal ids (two absent ids are equal).
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    // fieldsEqual, then both owned records by deepEquals.
    bool deepEquals(const IEntity *other) const override;
    bool sameIdentity(const IEntity *other) const override;
    // Every value field; the owned records take no part.
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<TextProfileRecord> copy() const;
    // A copy of the value fields only: both owned records are left absent.
    std::shared_ptr<TextProfileRecord> copyFields() const;
    // By name, code unit by code unit; both names must be present.
    int compareTo(const TextProfileRecord &other) const;
    int compareTo(const platform::Object *other) const;

    const std::optional<int32_t> &getId() const { return m_id; }
    const std::optional<QString> &getName() const { return m_name; }
    const std::optional<QString> &getSecondText() const { return m_secondText; }
    const std::optional<int32_t> &getFirstNumber() const { return m_firstNumber; }
    const std::optional<int32_t> &getSecondNumber() const { return m_secondNumber; }
    const std::optional<QString> &getThirdText() const { return m_thirdText; }
    const std::optional<QString> &getFourthText() const { return m_fourthText; }
    const std::optional<QString> &getFifthText() const { return m_fifthText; }
    const std::optional<QString> &getSixthText() const { return m_sixthText; }
    const std::optional<QString> &getSeventhText() const { return m_seventhText; }
    const std::optional<QString> &getEighthText() const { return m_eighthText; }
    const std::optional<int32_t> &getThirdNumber() const { return m_thirdNumber; }
    const std::optional<int32_t> &getFourthNumber() const { return m_fourthNumber; }
    const std::optional<double> &getFirstAmount() const { return m_firstAmount; }
    const std::optional<double> &getSecondAmount() const { return m_secondAmount; }
    const std::optional<bool> &getFirstFlag() const { return m_firstFlag; }
    const std::optional<bool> &getSecondFlag() const { return m_secondFlag; }
    const std::optional<QString> &getNinthText() const { return m_ninthText; }
    const std::optional<int32_t> &getFifthNumber() const { return m_fifthNumber; }
    const std::shared_ptr<LookupItem> &getFirstPart() const { return m_firstPart; }
    const std::shared_ptr<ImageRecord> &getSecondPart() const { return m_secondPart; }
    const std::optional<bool> &getThirdFlag() const { return m_thirdFlag; }

    void setId(std::optional<int32_t> id) { m_id = id; }
    void setName(std::optional<QString> name) { m_name = std::move(name); }
    void setSecondText(std::optional<QString> text) { m_secondText = std::move(text); }
    void setFirstNumber(std::optional<int32_t> number) { m_firstNumber = number; }
    void setSecondNumber(std::optional<int32_t> number) { m_secondNumber = number; }
    void setThirdText(std::optional<QString> text) { m_thirdText = std::move(text); }
    void setFourthText(std::optional<QString> text) { m_fourthText = std::move(text); }
    void setFifthText(std::optional<QString> text) { m_fifthText = std::move(text); }
    void setSixthText(std::optional<QString> text) { m_sixthText = std::move(text); }
    void setSeventhText(std::optional<QString> text) { m_seventhText = std::move(text); }
    void setEighthText(std::optional<QString> text) { m_eighthText = std::move(text); }
    void setThirdNumber(std::optional<int32_t> number) { m_thirdNumber = number; }
    void setFourthNumber(std::optional<int32_t> number) { m_fourthNumber = number; }
    void setFirstAmount(std::optional<double> amount) { m_firstAmount = amount; }
    void setSecondAmount(std::optional<double> amount) { m_secondAmount = amount; }
    void setFirstFlag(std::optional<bool> flag) { m_firstFlag = flag; }
    void setSecondFlag(std::optional<bool> flag) { m_secondFlag = flag; }
    void setNinthText(std::optional<QString> text) { m_ninthText = std::move(text); }
    void setFifthNumber(std::optional<int32_t> number) { m_fifthNumber = number; }
    void setFirstPart(std::shared_ptr<LookupItem> part) { m_firstPart = std::move(part); }
    void setSecondPart(std::shared_ptr<ImageRecord> part) { m_secondPart = std::move(part); }
    void setThirdFlag(std::optional<bool> flag) { m_thirdFlag = flag; }

private:
    std::optional<int32_t> m_id;
    std::optional<QString> m_name;
    std::optional<QString> m_secondText;
    std::optional<int32_t> m_firstNumber;
    std::optional<int32_t> m_secondNumber;
    std::optional<QString> m_thirdText;
    std::optional<QString> m_fourthText;
    std::optional<QString> m_fifthText;
    std::optional<QString> m_sixthText;
    std::optional<QString> m_seventhText;
    std::optional<QString> m_eighthText;
    std::optional<int32_t> m_thirdNumber;
    std::optional<int32_t> m_fourthNumber;
    std::optional<double> m_firstAmount;
    std::optional<double> m_secondAmount;
    std::optional<bool> m_firstFlag;
    std::optional<bool> m_secondFlag;
    std::optional<QString> m_ninthText;
    std::optional<int32_t> m_fifthNumber;
    std::shared_ptr<LookupItem> m_firstPart;
    std::shared_ptr<ImageRecord> m_secondPart;
    std::optional<bool> m_thirdFlag;
};

} // namespace quillmere
