#pragma once

#include "platform/ui/workbench/WorkbenchAdvisor.h"

namespace quillmere {

// The program's say in the workbench: it installs the program's commands,
// views, editors, menus, perspectives and preference pages, keeps the window
// layout between runs, opens the record perspective first and gives each
// window an AppWindowAdvisor.
class AppWorkbenchAdvisor : public platform::WorkbenchAdvisor
{
public:
    void initialize(platform::WorkbenchConfigurer *configurer) override;
    void postStartup() override;
    std::unique_ptr<platform::WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        platform::WorkbenchWindowConfigurer *configurer) override;
    QString getInitialWindowPerspectiveId() const override;
};

} // namespace quillmere
