#pragma once

#include <QString>

#include <memory>

namespace quillmere::platform {

class WorkbenchConfigurer;
class WorkbenchWindowAdvisor;
class WorkbenchWindowConfigurer;

// The application's say in the workbench's life. Start-up runs initialize,
// preStartup, the window's hooks, then postStartup; closing runs preShutdown
// (which may refuse), closes the window, then postShutdown.
class WorkbenchAdvisor
{
public:
    virtual ~WorkbenchAdvisor() = default;

    virtual void initialize(WorkbenchConfigurer *) { }
    virtual void preStartup() { }
    virtual void postStartup() { }
    virtual bool preShutdown() { return true; }
    virtual void postShutdown() { }

    virtual std::unique_ptr<WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        WorkbenchWindowConfigurer *configurer)
        = 0;
    virtual QString getInitialWindowPerspectiveId() const = 0;
};

} // namespace quillmere::platform
