#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace quillmere {

// Formats and reads date-times with one pattern of Qt's date-time format
// syntax in one locale; the program's shared date-time format is one of these.
class DateTimeFormat
{
public:
    explicit DateTimeFormat(QString pattern, QLocale locale = QLocale());

    const QString &pattern() const { return m_pattern; }
    const QLocale &locale() const { return m_locale; }

    QString format(const QDateTime &dateTime) const;
    // The date-time the text shows, or absent when it does not match the pattern.
    std::optional<QDateTime> parse(const QString &text) const;

    // The longest pattern that isUsable accepts.
    static constexpr qsizetype MAX_PATTERN_LENGTH = 256;

    // A pattern is usable when it is at most MAX_PATTERN_LENGTH characters
    // long and shows a fixed date-time as a non-empty text.
    static bool isUsable(const QString &pattern, const QLocale &locale = QLocale());

private:
    QString m_pattern;
    QLocale m_locale;
};

} // namespace quillmere
