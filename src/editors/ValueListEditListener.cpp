/*
 * Opens the value-list dialog for a record class and passes the user's changes on to be stored.
 * The call operator looks up the kind and hands over to edit, which fills the dialog from the
 * registry, waits for it to close and gives the differences to ValueListKind::store.
 */
#include "editors/ValueListEditListener.h"

#include "core/AppActivator.h"
#include "editors/ValueListDialog.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "platform/ui/workbench/SafeRunner.h"

namespace quillmere {

ValueListEditListener::ValueListEditListener(QWidget *parentShell, std::type_index kind)
    : m_parentShell(parentShell)
    , m_kind(kind)
{ }

void ValueListEditListener::operator()() const
{
    platform::SafeRunner::run("Editing a value list", [this] {
        const ValueListKind *kind = ValueListKind::byClass(m_kind);
        // The other editable classes have code 0 and are filtered out here, although byClass finds
        // them.
        if (kind && kind->code > 0)
            edit(m_parentShell, *kind);
    });
}

bool ValueListEditListener::edit(QWidget *parentShell, const ValueListKind &kind)
{
    AppActivator *activator = AppActivator::getDefault();
    // A kind without a rows function has no registry list to show, so it cannot be edited this
    // way.
    if (!activator || !kind.rows)
        return false;
    const QString title = AppConstants::translated(kind.title);
    ValueListDialog dialog(parentShell, kind, AppConstants::translated(kind.prompt),
        title + QLatin1Char(' ') + AppConstants::translated(AppConstants::VALUE_LIST_TITLE_SUFFIX),
        AppConstants::translated(AppConstants::VALUE_LIST_LIMIT).arg(kind.maxLength),
        kind.maxLength, kind.rows(*activator->getRecordRegistry()));
    if (dialog.open() != platform::Dialog::OK)
        return false;
    const platform::ElementList removed = dialog.removedRows();
    const platform::ElementList added = dialog.addedRows();
    // Has to be tested here because store answers true for two empty lists, while edit promises
    // false when nothing was stored.
    if (removed.empty() && added.empty())
        return false;
    return kind.store(parentShell, removed, added);
}

} // namespace quillmere
