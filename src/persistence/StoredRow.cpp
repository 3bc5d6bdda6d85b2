#include "persistence/StoredRow.h"

#include "platform/base/Errors.h"

#include <QTimeZone>

namespace quillmere {

StoredRow::StoredRow(QVariantList values)
    : m_values(std::move(values))
{ }

const QVariant &StoredRow::at(int column) const
{
    if (column < 0 || column >= m_values.size())
        throw std::out_of_range("result column out of range");
    return m_values.at(column);
}

bool StoredRow::isNull(int column) const
{
    const QVariant &value = at(column);
    return !value.isValid() || value.isNull();
}

std::optional<int32_t> StoredRow::integer(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int32_t(at(column).toLongLong());
}

std::optional<int32_t> StoredRow::positiveId(int column) const
{
    const std::optional<int32_t> id = integer(column);
    if (!id || *id <= 0)
        return std::nullopt;
    return id;
}

std::optional<int16_t> StoredRow::smallInteger(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int16_t(at(column).toInt());
}

std::optional<bool> StoredRow::boolean(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return at(column).toLongLong() != 0;
}

std::optional<double> StoredRow::real(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return at(column).toDouble();
}

std::optional<float> StoredRow::singleReal(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return float(at(column).toDouble());
}

std::optional<QString> StoredRow::text(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return at(column).toString();
}

std::optional<QDateTime> StoredRow::dateTime(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(at(column).toLongLong(), QTimeZone::utc());
}

std::optional<QByteArray> StoredRow::bytes(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return at(column).toByteArray();
}

BoundValues &BoundValues::add(const std::optional<int32_t> &value)
{
    m_values.append(value ? QVariant(qlonglong(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<int16_t> &value)
{
    m_values.append(value ? QVariant(qlonglong(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<bool> &value)
{
    m_values.append(value ? QVariant(qlonglong(*value ? 1 : 0)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<double> &value)
{
    m_values.append(value ? QVariant(*value) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<float> &value)
{
    m_values.append(value ? QVariant(double(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<QString> &value)
{
    m_values.append(value ? QVariant(*value) : QVariant());
    return *this;
}

BoundValues &BoundValues::add(const std::optional<QDateTime> &value)
{
    m_values.append(value ? QVariant(qlonglong(value->toMSecsSinceEpoch())) : QVariant());
    return *this;
}

BoundValues &BoundValues::addCode(const std::optional<QChar> &value)
{
    m_values.append(value ? QVariant(QString(*value)) : QVariant());
    return *this;
}

BoundValues &BoundValues::addNull()
{
    m_values.append(QVariant());
    return *this;
}

BoundValues &BoundValues::addRaw(const QVariant &value)
{
    m_values.append(value);
    return *this;
}

bool BoundValues::operator==(const BoundValues &other) const
{
    return m_values == other.m_values;
}

} // namespace quillmere
