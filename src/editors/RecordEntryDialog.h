#pragma once

#include "platform/base/Object.h"

#include <QPointer>
#include <QWidget>

#include <typeindex>

namespace quillmere {

// Adds one named record of a small list on the spot, beside the choice that
// misses it: asks for the name (not blank, within the list's maximum, not
// listed yet), stores the record at once and tells the registry, so that every
// choice of that list shows it. Knows the nine value lists and the linked
// values.
class RecordEntryDialog
{
public:
    RecordEntryDialog(QWidget *shell, std::type_index recordClass);

    // Dialog::OK when a record was stored; Dialog::CANCEL when the user
    // cancelled, the class is not known or storing failed (the failure is shown).
    int open();
    // The stored record after OK.
    const platform::ObjectPtr &getResult() const { return m_result; }

private:
    QPointer<QWidget> m_shell;
    std::type_index m_recordClass;
    platform::ObjectPtr m_result;
};

} // namespace quillmere
