#pragma once

#include <QPointer>

namespace quillmere {

namespace platform {
class Workbench;
}

// Closes the workbench later, from the event loop, so that the code that asks
// for it (a preference page's apply, say) finishes first. A task that runs
// when its workbench is gone or no longer running does nothing.
class WorkbenchCloseTask
{
public:
    explicit WorkbenchCloseTask(platform::Workbench *workbench);

    void run() const;

    // Queues a task for the running workbench; does nothing when none runs.
    static void post();

private:
    QPointer<platform::Workbench> m_workbench;
};

} // namespace quillmere
