#include "workbench/DatabaseTaskHandler.h"

#include "model/AppConstants.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/dialogs/ProgressMonitorDialog.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/DatabaseMaintenanceRunnable.h"

namespace quillmere {

void DatabaseTaskHandler::execute(const platform::ExecutionEvent &event)
{
    QWidget *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    auto &dialogs = platform::DialogService::instance();
    const QString title = AppConstants::translated(AppConstants::DATABASE_TASK_TITLE);
    if (!dialogs.openConfirm(
            window, title, AppConstants::translated(AppConstants::DATABASE_TASK_QUESTION)))
        return;

    DatabaseMaintenanceRunnable runnable;
    platform::ProgressMonitorDialog(window).run(true, false, runnable);
    if (runnable.isSuccess())
        dialogs.openInformation(
            window, title, AppConstants::translated(AppConstants::DATABASE_TASK_DONE));
    else
        dialogs.openError(window, title,
            AppConstants::translated(AppConstants::DATABASE_TASK_FAILED) + QLatin1Char('\n')
                + runnable.getFailure());
}

} // namespace quillmere
