#pragma once

#include <QPointer>
#include <QWidget>

namespace quillmere {

// The button that edits the linked values: opens LinkedValuesDialog on the
// registry's items and, after OK, writes the changes at once, whatever editor
// is open: deletes the removed items, inserts the added ones and updates the
// changed ones in one transaction, then tells the registry. A failure rolls
// everything back, leaves the registry as it was and is shown.
class LinkedValuesEditListener
{
public:
    explicit LinkedValuesEditListener(QWidget *parentShell);

    void operator()() const;
    void widgetSelected() const { (*this)(); }

    // Edits the items; false when nothing was stored (cancelled, unchanged or failed).
    static bool edit(QWidget *parentShell);

private:
    QPointer<QWidget> m_parentShell;
};

} // namespace quillmere
