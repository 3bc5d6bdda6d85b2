/*
 * Leaves formatting and reading to QLocale, so month and day names follow the stored locale in
 * both directions.
 */
#include "core/DateTimeFormat.h"

namespace quillmere {

DateTimeFormat::DateTimeFormat(QString pattern, QLocale locale)
    : m_pattern(std::move(pattern))
    , m_locale(std::move(locale))
{ }

QString DateTimeFormat::format(const QDateTime &dateTime) const
{
    return m_locale.toString(dateTime, m_pattern);
}

std::optional<QDateTime> DateTimeFormat::parse(const QString &text) const
{
    // A text that does not match gives an invalid date-time, not an exception.
    const QDateTime dateTime = m_locale.toDateTime(text, m_pattern);
    if (!dateTime.isValid())
        return std::nullopt;
    return dateTime;
}

bool DateTimeFormat::isUsable(const QString &pattern, const QLocale &locale)
{
    // Formatting time grows faster than the pattern: a long one is refused unread.
    if (pattern.size() > MAX_PATTERN_LENGTH)
        return false;
    // A constant date-time makes the answer depend on pattern and locale alone, not on when it is
    // asked.
    const QDateTime fixed(QDate(2001, 2, 3), QTime(4, 5, 6));
    return !locale.toString(fixed, pattern).isEmpty();
}

} // namespace quillmere
