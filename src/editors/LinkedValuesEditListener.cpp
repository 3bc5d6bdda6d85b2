/*
 * Takes the linked values through dialog, database and registry, in that order. edit builds the
 * dialog from the registry's list, asks it for the three sets of differences and writes them
 * inside one UnitOfWork. The registry is touched only after the commit, so its holders do not see
 * values that the database refused. Both the button call and other callers go through the static
 * edit.
 */
#include "editors/LinkedValuesEditListener.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "editors/LinkedValuesDialog.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "model/FlaggedLookupF.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/SafeRunner.h"

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.editors.LinkedValuesEditListener");
    return instance;
}

} // namespace

LinkedValuesEditListener::LinkedValuesEditListener(QWidget *parentShell)
    : m_parentShell(parentShell)
{ }

void LinkedValuesEditListener::operator()() const
{
    platform::SafeRunner::run("Editing the linked values", [this] { edit(m_parentShell); });
}

bool LinkedValuesEditListener::edit(QWidget *parentShell)
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        return false;
    const std::shared_ptr<RecordRegistry> registry = activator->getRecordRegistry();
    // A registry without a list gives an empty initial list, not an absent one; each name entered
    // then counts as added.
    LinkedValuesDialog::Items initial;
    if (const auto list = registry->getFlaggedLookupFList())
        initial.assign(list->begin(), list->end());
    LinkedValuesDialog dialog(parentShell, std::move(initial));
    if (dialog.open() != platform::Dialog::OK)
        return false;
    const auto removed = dialog.getRemovedItems();
    const auto added = dialog.getAddedItems();
    const auto changed = dialog.getChangedItems();
    if (removed.empty() && added.empty() && changed.empty())
        return false;

    const FlaggedLookupFDao &dao = RecordDaoConstants::get().FLAGGED_LOOKUP_F_DAO;
    try {
        const auto connection = activator->getDataAccessHandle()->openConnection();
        // Declared after the connection and so destroyed before it. An exception on the way to the
        // commit ends both before the catch block runs, so no transaction stays open while the
        // error message waits for the user.
        UnitOfWork unit(*connection);
        for (const auto &item : removed)
            dao.remove(*connection, *item);
        for (const auto &item : added)
            dao.insert(*connection, *item);
        for (const auto &item : changed)
            dao.update(*connection, *item);
        unit.commit();
    } catch (const std::exception &error) {
        LOG4CXX_WARN(log(), "Storing the linked values failed: " << error.what());
        platform::DialogService::instance().openError(parentShell,
            AppConstants::translated(AppConstants::LINKED_VALUES_TITLE),
            ValueListKind::failureMessage(error));
        return false;
    }
    // The registry receives the same item objects that were written, in the order added, changed,
    // removed, which differs from the order of the writes above.
    registry->applyFlaggedLookupFChanges(added, changed, removed);
    return true;
}

} // namespace quillmere
