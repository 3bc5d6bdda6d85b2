#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <optional>

namespace quillmere {

namespace platform {
class DateTimeField;
}

// Gives an empty date field the seeding record's date and time when the user
// first puts a value into it; later choices stand. Once the user empties the
// field, the next first value is replaced again. Without a seeding date the
// user's first value stands. Belongs to the field.
class SeedingDateListener : public QObject
{
    Q_OBJECT

public:
    SeedingDateListener(platform::DateTimeField *field, std::optional<QDateTime> initialDate);

    bool isFirstDatePending() const { return m_firstDatePending; }
    const std::optional<QDateTime> &getInitialDate() const { return m_initialDate; }

private:
    void dateChanged();

    QPointer<platform::DateTimeField> m_field;
    std::optional<QDateTime> m_initialDate;
    bool m_firstDatePending = true;
};

} // namespace quillmere
