#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"

#include "platform/ui/workbench/ActionBarAdvisor.h"

namespace quillmere::platform {

std::unique_ptr<ActionBarAdvisor> WorkbenchWindowAdvisor::createActionBarAdvisor(
    ActionBarConfigurer *configurer)
{
    return std::make_unique<ActionBarAdvisor>(configurer);
}

} // namespace quillmere::platform
