/*
 * Joins and splits date-time values after converting them to local time, so hours and days are
 * local ones.
 */
#include "wizards/DateTimeHelper.h"

#include <QTime>

namespace quillmere {

QDateTime DateTimeHelper::combineDateAndTime(const QDateTime &day, const QDateTime &time)
{
    const QDateTime localDay = day.toLocalTime();
    const QTime dayTime = localDay.time();
    const QTime timeOfDay = time.toLocalTime().time();
    // A day at 09:15:42.007 joined with a time of 14:30:05 gives 14:30:42.007 on that day.
    return QDateTime(localDay.date(),
        QTime(timeOfDay.hour(), timeOfDay.minute(), dayTime.second(), dayTime.msec()));
}

QDateTime DateTimeHelper::timeOfDayOnly(const QDateTime &value)
{
    return QDateTime(timeOfDaySentinel(), value.toLocalTime().time());
}

QDateTime DateTimeHelper::startOfDay(const QDateTime &value)
{
    return value.toLocalTime().date().startOfDay();
}

} // namespace quillmere
