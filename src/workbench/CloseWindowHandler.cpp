#include "workbench/CloseWindowHandler.h"

#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

namespace quillmere {

void CloseWindowHandler::execute(const platform::ExecutionEvent &event)
{
    if (platform::WorkbenchWindow *window = platform::HandlerUtil::getActiveWorkbenchWindow(event))
        window->close();
}

} // namespace quillmere
