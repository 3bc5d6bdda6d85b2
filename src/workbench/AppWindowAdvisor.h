#pragma once

#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

namespace quillmere {

// Gives the window its size and bars, takes away a preference page the
// program does without, and greets the user in the status line.
class AppWindowAdvisor : public platform::WorkbenchWindowAdvisor
{
public:
    static constexpr int INITIAL_WIDTH = 1380;
    static constexpr int INITIAL_HEIGHT = 950;

    using WorkbenchWindowAdvisor::WorkbenchWindowAdvisor;

    std::unique_ptr<platform::ActionBarAdvisor> createActionBarAdvisor(
        platform::ActionBarConfigurer *configurer) override;
    void preWindowOpen() override;
    void postWindowCreate() override;
    void postWindowOpen() override;
};

} // namespace quillmere
