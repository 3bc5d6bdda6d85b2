/*
 * Adds an empty state to QDateTimeEdit by letting its minimum date-time stand for "no value".
 * m_value holds the real value and the widget only displays it: program changes go into m_value
 * and then through show(), while user edits arrive in userEdited(), which merges the shown
 * sections into m_value. m_showing is set while the field updates its own display, so that these
 * updates are not taken for edits.
 */
#include "platform/ui/dialogs/DateTimeField.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace quillmere::platform {

namespace {

// The shown value of an empty field; no value the field accepts lies this early.
const QDateTime &emptyMark()
{
    static const QDateTime mark(QDate(100, 1, 1), QTime(0, 0));
    return mark;
}

QString defaultPattern(DateTimeField::Kind kind)
{
    switch (kind) {
    case DateTimeField::Kind::Date:
        return QStringLiteral("yyyy-MM-dd");
    case DateTimeField::Kind::Time:
        return QStringLiteral("HH:mm");
    case DateTimeField::Kind::DateTime:
        break;
    }
    return QStringLiteral("yyyy-MM-dd HH:mm");
}

} // namespace

DateTimeField::DateTimeField(Kind kind, QWidget *parent)
    : QDateTimeEdit(parent)
    , m_kind(kind)
{
    // Qt shows the special value text exactly when the value equals the minimum, so the minimum
    // has to be the empty mark.
    setMinimumDateTime(emptyMark());
    setDisplayFormat(defaultPattern(kind));
    setSpecialValueText(QStringLiteral(" "));
    if (kind != Kind::Time) {
        setCalendarPopup(true);
        calendarWidget()->setObjectName(QStringLiteral("calendar"));
        calendarWidget()->installEventFilter(this);
    }
    show();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &DateTimeField::userEdited);
}

void DateTimeField::setPattern(const QString &pattern)
{
    // A new format can make the widget adjust its date-time; the flag keeps that out of m_value,
    // and show() then displays the kept value again.
    m_showing = true;
    setDisplayFormat(pattern);
    m_showing = false;
    show();
}

void DateTimeField::setNullText(const QString &nullText)
{
    m_nullText = nullText;
    // Qt shows nothing special for an empty special text, so keep one blank.
    setSpecialValueText(nullText.isEmpty() ? QStringLiteral(" ") : nullText);
}

void DateTimeField::setSelection(const std::optional<QDateTime> &value)
{
    // An invalid date-time is treated as empty. No selectionChanged follows, as this is the
    // program's change.
    m_value = value && value->isValid() ? value : std::nullopt;
    show();
}

void DateTimeField::show()
{
    m_showing = true;
    if (!m_value) {
        setDateTime(emptyMark());
    } else if (m_kind == Kind::Time) {
        // Qt pins a field without date sections to one day, here the day of
        // the empty mark, so midnight is shown one millisecond later to tell
        // it from the empty mark. Only shown sections are read back.
        QTime time = m_value->time();
        if (time == QTime(0, 0))
            time = QTime(0, 0, 0, 1);
        setDateTime(QDateTime(emptyMark().date(), time));
    } else {
        setDateTime(*m_value);
    }
    m_showing = false;
}

QDateTime DateTimeField::merged(const QDateTime &value, const QDateTime &shown) const
{
    // A date field holding 2024-03-05 14:30:20 that now shows 2024-03-06 gives 2024-03-06
    // 14:30:20: the hidden time sections come from the old value.
    const Sections sections = displayedSections();
    const QDate oldDate = value.date();
    const QTime oldTime = value.time();
    const int year = sections & YearSection ? shown.date().year() : oldDate.year();
    const int month = sections & MonthSection ? shown.date().month() : oldDate.month();
    const int day = sections & DaySection ? shown.date().day() : oldDate.day();
    // Switching between AM and PM changes the hour as well, so either section takes over the shown
    // hour.
    const bool hours = sections & (HourSection | AmPmSection);
    const QTime time(hours ? shown.time().hour() : oldTime.hour(),
        sections & MinuteSection ? shown.time().minute() : oldTime.minute(),
        sections & SecondSection ? shown.time().second() : oldTime.second(),
        sections & MSecSection ? shown.time().msec() : oldTime.msec());
    // A pattern without a day can move 31 January 2023 to February; the day is cut to 28, as the
    // date would otherwise be invalid.
    const QDate date(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
    return QDateTime(date, time, value.timeSpec());
}

void DateTimeField::userEdited(const QDateTime &shown)
{
    if (m_showing)
        return;
    if (shown == emptyMark()) {
        if (!m_value)
            return;
        m_value.reset();
    } else {
        // An empty field has no old value, so its hidden sections come from the current moment.
        const QDateTime value = merged(m_value.value_or(QDateTime::currentDateTime()), shown);
        // The display can change without changing the merged value; no signal is sent then.
        if (m_value && *m_value == value)
            return;
        m_value = value;
    }
    emit selectionChanged();
}

void DateTimeField::fillIfEmpty()
{
    if (m_value)
        return;
    QDateTime now = QDateTime::currentDateTime();
    // Cut to the whole minute: 14:30:25 becomes 14:30:00.
    now.setTime(QTime(now.time().hour(), now.time().minute()));
    m_value = now;
    show();
    emit selectionChanged();
}

void DateTimeField::keyPressEvent(QKeyEvent *event)
{
    const bool wholeTextSelected = lineEdit()->selectedText() == lineEdit()->text();
    // Delete empties the whole field, not one section, and is consumed even when the field is
    // already empty, so the base class does not see it.
    if (event->key() == Qt::Key_Delete
        || (event->key() == Qt::Key_Backspace && wholeTextSelected)) {
        if (m_value) {
            m_value.reset();
            show();
            emit selectionChanged();
        }
        event->accept();
        return;
    }
    const bool calendarKey = event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier);
    if (calendarKey && calendarPopup()) {
        openCalendar();
        event->accept();
        return;
    }
    // The field is filled before the base class gets the digit, so that the key meets real
    // sections instead of the null text.
    if (!m_value && !event->text().isEmpty() && event->text().front().isDigit()) {
        fillIfEmpty();
        lineEdit()->selectAll();
    }
    QDateTimeEdit::keyPressEvent(event);
}

void DateTimeField::openCalendar()
{
    QCalendarWidget *calendar = calendarWidget();
    {
        // Unblocked, the calendar would announce this preset date by its signals as if the user
        // had picked a day.
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(m_value ? m_value->date() : QDate::currentDate());
    }
    // The calendar sits inside a pop-up window, and it is this window that is moved, to just below
    // the field's lower left corner.
    QWidget *popup = calendar->window();
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    calendar->setFocus();
}

bool DateTimeField::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar of an empty field would open on the empty mark's year;
    // it opens on today, and the field stays empty until a day is picked.
    if (watched == calendarWidget() && event->type() == QEvent::Show && !m_value) {
        // Blocked for the same reason as in openCalendar(): preselecting today must not fill the
        // field.
        const QSignalBlocker blocker(calendarWidget());
        calendarWidget()->setSelectedDate(QDate::currentDate());
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void DateTimeField::stepBy(int steps)
{
    // The first step only fills in the current time, whatever its size or direction; the next one
    // moves it.
    if (!m_value) {
        fillIfEmpty();
        return;
    }
    QDateTimeEdit::stepBy(steps);
}

} // namespace quillmere::platform
