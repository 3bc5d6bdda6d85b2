#include "workbench/BackupDatabaseHandler.h"

#include "model/AppConstants.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/dialogs/ProgressMonitorDialog.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/BackupDatabaseRunnable.h"

#include <QDir>

namespace quillmere {

void BackupDatabaseHandler::execute(const platform::ExecutionEvent &event)
{
    QWidget *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    auto &dialogs = platform::DialogService::instance();
    const QString title = AppConstants::translated(AppConstants::BACKUP_TITLE);
    const std::optional<QString> directory = dialogs.chooseDirectory(
        window, title, AppConstants::translated(AppConstants::BACKUP_MESSAGE), QDir::homePath());
    if (!directory)
        return;

    BackupDatabaseRunnable runnable(*directory);
    platform::ProgressMonitorDialog(window).run(true, false, runnable);
    if (runnable.isSuccess())
        dialogs.openInformation(window, title,
            AppConstants::translated(AppConstants::BACKUP_DONE)
                .arg(QDir::toNativeSeparators(runnable.getBackupFile())));
    else
        dialogs.openError(window, title,
            AppConstants::translated(AppConstants::BACKUP_FAILED) + QLatin1Char('\n')
                + runnable.getFailure());
}

} // namespace quillmere
