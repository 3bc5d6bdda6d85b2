#include "workbench/AppWindowAdvisor.h"

#include "model/AppConstants.h"
#include "platform/base/Errors.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchWindowConfigurer.h"
#include "workbench/AppActionBarAdvisor.h"

namespace quillmere {

std::unique_ptr<platform::ActionBarAdvisor> AppWindowAdvisor::createActionBarAdvisor(
    platform::ActionBarConfigurer *configurer)
{
    return std::make_unique<AppActionBarAdvisor>(configurer);
}

void AppWindowAdvisor::preWindowOpen()
{
    platform::WorkbenchWindowConfigurer *configurer = getWindowConfigurer();
    configurer->setInitialSize(QSize(INITIAL_WIDTH, INITIAL_HEIGHT));
    configurer->setShowMenuBar(true);
    configurer->setShowCoolBar(true);
    configurer->setShowPerspectiveBar(true);
    configurer->setShowFastViewBars(true);
    configurer->setShowStatusLine(true);
}

void AppWindowAdvisor::postWindowCreate()
{
    platform::Workbench *workbench = platform::Workbench::getInstance();
    if (!workbench)
        throw platform::IllegalStateError(QStringLiteral("The workbench is not running"));
    workbench->getPreferenceManager().remove(
        QString::fromLatin1(AppConstants::PREFERENCE_PAGE_REMOVED_ON_WINDOW));
}

void AppWindowAdvisor::postWindowOpen()
{
    getWindowConfigurer()->getActionBarConfigurer()->getStatusLineManager()->setMessage(
        AppConstants::translated(AppConstants::STATUS_TEXT));
}

} // namespace quillmere
