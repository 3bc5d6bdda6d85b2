#include "workbench/AppPerspectiveFactory.h"

#include "model/AppConstants.h"
#include "platform/ui/workbench/PageLayout.h"

namespace quillmere {

AppPerspectiveFactory::AppPerspectiveFactory()
    : FolderPerspectiveFactory(recordIds())
{ }

void AppPerspectiveFactory::createInitialLayout(platform::PageLayout &layout)
{
    layout.addNewWizardShortcut(QString::fromLatin1(AppConstants::WIZARD_NEW_ENTRY));
    FolderPerspectiveFactory::createInitialLayout(layout);
}

} // namespace quillmere
