#pragma once

#include <memory>

namespace quillmere::platform {

class ActionBarAdvisor;
class ActionBarConfigurer;
class WorkbenchWindowConfigurer;

// The application's say in one window's life: the hooks run in the order
// preWindowOpen, (action bars), postWindowCreate, postWindowOpen, and on
// closing preWindowShellClose (which may refuse) and postWindowClose.
class WorkbenchWindowAdvisor
{
public:
    explicit WorkbenchWindowAdvisor(WorkbenchWindowConfigurer *configurer)
        : m_configurer(configurer)
    { }
    virtual ~WorkbenchWindowAdvisor() = default;

    WorkbenchWindowConfigurer *getWindowConfigurer() const { return m_configurer; }

    virtual std::unique_ptr<ActionBarAdvisor> createActionBarAdvisor(
        ActionBarConfigurer *configurer);
    virtual void preWindowOpen() { }
    virtual void postWindowCreate() { }
    virtual void postWindowOpen() { }
    virtual bool preWindowShellClose() { return true; }
    virtual void postWindowClose() { }

private:
    WorkbenchWindowConfigurer *m_configurer;
};

} // namespace quillmere::platform
