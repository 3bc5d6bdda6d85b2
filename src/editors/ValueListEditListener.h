#pragma once

#include <QPointer>
#include <QWidget>

#include <typeindex>

namespace quillmere {

struct ValueListKind;

// The button beside a choice that edits the choice's value list: opens
// ValueListDialog on the registry's rows of the list and, after OK, stores the
// removed and added rows at once, in one transaction, and tells the registry.
// Connect it to the button's clicked signal. A class that is not one of the
// nine value lists opens nothing.
class ValueListEditListener
{
public:
    ValueListEditListener(QWidget *parentShell, std::type_index kind);

    void operator()() const;
    void widgetSelected() const { (*this)(); }

    // Edits the list; false when nothing was stored (cancelled, unchanged or failed).
    static bool edit(QWidget *parentShell, const ValueListKind &kind);

private:
    QPointer<QWidget> m_parentShell;
    std::type_index m_kind;
};

} // namespace quillmere
