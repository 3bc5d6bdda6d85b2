#pragma once

#include <QDate>
#include <QDateTime>

namespace quillmere {

// Splits and joins the day and the time of day that records keep as two
// date-time values. Everything is in local time; each operation returns a new
// value and leaves its arguments alone.
class DateTimeHelper
{
public:
    DateTimeHelper() = delete;

    // The one date that timeOfDayOnly gives every value: the day before
    // 1 January of year 1 (Qt has no year 0, so that day is 31 December 1 BC).
    static QDate timeOfDaySentinel() { return QDate(-1, 12, 31); }

    // The day's value with its hour and minute replaced by those of the time;
    // the day's seconds and milliseconds stay.
    static QDateTime combineDateAndTime(const QDateTime &day, const QDateTime &time);
    // The value's time of day on the sentinel date, so that only the time of
    // day carries meaning.
    static QDateTime timeOfDayOnly(const QDateTime &value);
    // Local midnight at the start of the value's day.
    static QDateTime startOfDay(const QDateTime &value);
};

} // namespace quillmere
