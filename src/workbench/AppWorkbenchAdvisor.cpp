#include "workbench/AppWorkbenchAdvisor.h"

#include "model/AppConstants.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchConfigurer.h"
#include "workbench/AppContributions.h"
#include "workbench/AppWindowAdvisor.h"

namespace quillmere {

void AppWorkbenchAdvisor::initialize(platform::WorkbenchConfigurer *configurer)
{
    configurer->setSaveAndRestore(true);
    platform::Workbench &workbench = *configurer->getWorkbench();
    workbench.getPreferenceStore().setValue(
        QString::fromLatin1(AppConstants::WORKBENCH_PREF_SHOW_INTRO), false);
    AppContributions::install(workbench);
}

void AppWorkbenchAdvisor::postStartup()
{
    if (platform::Workbench *workbench = platform::Workbench::getInstance())
        workbench->getPreferenceManager().remove(
            QString::fromLatin1(AppConstants::PREFERENCE_PAGE_REMOVED_ON_STARTUP));
}

std::unique_ptr<platform::WorkbenchWindowAdvisor> AppWorkbenchAdvisor::createWorkbenchWindowAdvisor(
    platform::WorkbenchWindowConfigurer *configurer)
{
    return std::make_unique<AppWindowAdvisor>(configurer);
}

QString AppWorkbenchAdvisor::getInitialWindowPerspectiveId() const
{
    return QString::fromLatin1(AppConstants::PERSPECTIVE_ID);
}

} // namespace quillmere
