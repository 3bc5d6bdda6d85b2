#include "workbench/OpenHelpResourceHandler.h"

#include "model/AppConstants.h"
#include "platform/ui/help/HelpSystem.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

namespace quillmere {

void OpenHelpResourceHandler::execute(const platform::ExecutionEvent &event)
{
    if (platform::WorkbenchWindow *window = platform::HandlerUtil::getActiveWorkbenchWindow(event))
        window->getWorkbench()->getHelpSystem().displayHelpResource(
            QString::fromLatin1(AppConstants::HELP_RESOURCE));
}

} // namespace quillmere
