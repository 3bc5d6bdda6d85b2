/*
 * Closes the workbench in two stages: post() queues a task on the event loop, and run() checks the
 * workbench again, since it may have ended in between.
 */
#include "workbench/WorkbenchCloseTask.h"

#include "platform/ui/workbench/Workbench.h"

#include <QTimer>

namespace quillmere {

WorkbenchCloseTask::WorkbenchCloseTask(platform::Workbench *workbench)
    : m_workbench(workbench)
{ }

void WorkbenchCloseTask::run() const
{
    if (!m_workbench || !m_workbench->isRunning())
        return;
    m_workbench->close();
}

void WorkbenchCloseTask::post()
{
    platform::Workbench *workbench = platform::Workbench::getInstance();
    if (!workbench || !workbench->isRunning())
        return;
    // The task is captured by value because post() has returned before it runs.
    QTimer::singleShot(0, [task = WorkbenchCloseTask(workbench)] { task.run(); });
}

} // namespace quillmere
