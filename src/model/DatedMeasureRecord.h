#pragma once

#include "model/EntityBase.h"
#include "model/PositionedRecord.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace quillmere {

// A dated value with a one-character code held as a 16-bit number. The first number
// is the id of the holding record, the second its position among its siblings.
class DatedMeasureRecord final : public EntityBase, public PositionedRecord
{
public:
    DatedMeasureRecord() = default;

    std::shared_ptr<IEntity> clone() const override { return copy(); }
    // By id.
    bool equals(const platform::Object *other) const override;
    std::size_t hashCode() const override;
    QString toString() const override;
    bool deepEquals(const IEntity *other) const override { return fieldsEqual(other); }
    bool sameIdentity(const IEntity *other) const override;
    bool fieldsEqual(const IEntity *other) const override;
    std::shared_ptr<DatedMeasureRecord> copy() const;
    int compareTo(const DatedMeasureRecord &other) const;
    int compareTo(const platform::Object *other) const;

    std::optional<int32_t> getSecondNumber() const { return m_secondNumber; }
    std::optional<int32_t> getFirstNumber() const { return m_firstNumber; }
    std::optional<int32_t> getId() const { return m_id; }
    std::optional<double> getValue() const { return m_value; }
    std::optional<QDateTime> getDate() const { return m_date; }
    std::optional<int16_t> getSmallNumber() const { return m_smallNumber; }
    // The position among the siblings is kept in secondNumber.
    std::optional<int32_t> getPosition() const override { return m_secondNumber; }
    void setSecondNumber(std::optional<int32_t> secondNumber) { m_secondNumber = secondNumber; }
    void setFirstNumber(std::optional<int32_t> firstNumber) { m_firstNumber = firstNumber; }
    void setId(std::optional<int32_t> id) { m_id = id; }
    void setValue(std::optional<double> value) { m_value = value; }
    void setDate(std::optional<QDateTime> date) { m_date = std::move(date); }
    void setSmallNumber(std::optional<int16_t> smallNumber) { m_smallNumber = smallNumber; }
    void setPosition(std::optional<int32_t> position) override { m_secondNumber = position; }

private:
    std::optional<int32_t> m_id;
    std::optional<int32_t> m_firstNumber;
    std::optional<int32_t> m_secondNumber;
    std::optional<int16_t> m_smallNumber;
    std::optional<QDateTime> m_date;
    std::optional<double> m_value;
};

} // namespace quillmere
