#pragma once

#include <QDateTime>
#include <QDateTimeEdit>
#include <QString>

#include <optional>

namespace quillmere::platform {

// A date, time or date-and-time field that can also be empty, which it shows
// as its null text. The value is kept whole: a date field changes only the
// date of its value and a time field only the time, so a value set by the
// program comes back unchanged until the user edits it. The user empties the
// field with Delete (or Backspace over the whole text); stepping or typing into
// an empty field starts from the current date and time. selectionChanged is
// emitted for the user's changes only. A field with a date has a calendar
// pop-up (F4 or the arrow); on an empty field it opens on today.
class DateTimeField : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum class Kind { Date, Time, DateTime };

    explicit DateTimeField(Kind kind, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    // A Qt date-time format, such as "dd.MM.yyyy" or "HH:mm".
    void setPattern(const QString &pattern);
    QString getPattern() const { return displayFormat(); }
    void setNullText(const QString &nullText);
    QString getNullText() const { return m_nullText; }

    void setSelection(const std::optional<QDateTime> &value);
    std::optional<QDateTime> getSelection() const { return m_value; }
    bool isEmpty() const { return !m_value.has_value(); }

signals:
    void selectionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void stepBy(int steps) override;

private:
    void show();
    void userEdited(const QDateTime &shown);
    // The value with the sections the pattern shows taken from the shown one.
    QDateTime merged(const QDateTime &value, const QDateTime &shown) const;
    void fillIfEmpty();
    void openCalendar();

    Kind m_kind;
    QString m_nullText;
    std::optional<QDateTime> m_value;
    bool m_showing = false;
};

} // namespace quillmere::platform
