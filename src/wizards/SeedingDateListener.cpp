/*
 * Replaces the first value put into an empty date field with a seeding date, by switching one
 * pending flag as the field changes.
 */
#include "wizards/SeedingDateListener.h"

#include "platform/ui/dialogs/DateTimeField.h"

namespace quillmere {

SeedingDateListener::SeedingDateListener(
    platform::DateTimeField *field, std::optional<QDateTime> initialDate)
    : QObject(field)
    , m_field(field)
    , m_initialDate(std::move(initialDate))
{
    connect(
        field, &platform::DateTimeField::selectionChanged, this, &SeedingDateListener::dateChanged);
}

void SeedingDateListener::dateChanged()
{
    if (!m_field)
        return;
    if (m_firstDatePending) {
        if (!m_field->isEmpty()) {
            if (m_initialDate)
                m_field->setSelection(m_initialDate);
            m_firstDatePending = false;
        }
    } else if (m_field->isEmpty()) {
        // Emptying the field arms the seed again, so value, empty, value seeds twice.
        m_firstDatePending = true;
    }
}

} // namespace quillmere
