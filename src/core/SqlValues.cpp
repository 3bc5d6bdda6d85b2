/*
 * Turns optional record values into the QVariants bound to statements, so that each kind of value
 * has one stored form. An invalid QVariant stands for NULL throughout.
 */
#include "core/SqlValues.h"

namespace quillmere {

QVariant SqlValues::text(const std::optional<QString> &value)
{
    if (!value)
        return QVariant();
    // The driver binds a null QString as NULL: keep an empty text empty.
    return value->isNull() ? QVariant(QStringLiteral("")) : QVariant(*value);
}

QVariant SqlValues::integer(const std::optional<int32_t> &value)
{
    return value ? QVariant(static_cast<int>(*value)) : QVariant();
}

QVariant SqlValues::boolean(const std::optional<bool> &value)
{
    // Stored as the integers 1 and 0; an absent flag stays NULL and so remains distinct from
    // false.
    return value ? QVariant(*value ? 1 : 0) : QVariant();
}

QVariant SqlValues::real(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant();
}

QVariant SqlValues::bytes(const std::optional<QByteArray> &value)
{
    if (!value)
        return QVariant();
    // As in text, a value that is present but null becomes an empty blob instead of NULL.
    return value->isNull() ? QVariant(QByteArray("", 0)) : QVariant(*value);
}

QVariant SqlValues::timestamp(const std::optional<QDateTime> &value)
{
    // An invalid date-time counts as absent. One second after the epoch is stored as 1000,
    // whatever time zone the value carries.
    if (!value || !value->isValid())
        return QVariant();
    return QVariant(static_cast<qlonglong>(value->toMSecsSinceEpoch()));
}

QVariant SqlValues::date(const std::optional<QDate> &value)
{
    if (!value || !value->isValid())
        return QVariant();
    return QVariant(value->toString(QStringLiteral("yyyy-MM-dd")));
}

QVariant SqlValues::time(const std::optional<QTime> &value)
{
    if (!value || !value->isValid())
        return QVariant();
    // Fractions of a second are dropped: 09:05:07.250 is stored as "09:05:07".
    return QVariant(value->toString(QStringLiteral("HH:mm:ss")));
}

QVariant SqlValues::character(const std::optional<QChar> &value)
{
    return value ? QVariant(QString(*value)) : QVariant();
}

} // namespace quillmere
