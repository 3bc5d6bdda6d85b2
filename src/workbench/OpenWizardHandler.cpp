#include "workbench/OpenWizardHandler.h"

#include "model/AppConstants.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "wizards/NewEntryWizard.h"
#include "wizards/NewRecordWizardA.h"
#include "wizards/NewRecordWizardB.h"
#include "wizards/NewRecordWizardC.h"
#include "wizards/NewRecordWizardD.h"
#include "wizards/NewRecordWizardE.h"
#include "wizards/NewRecordWizardF.h"

namespace quillmere {

namespace {

struct WizardKind
{
    const char *id;
    std::unique_ptr<RecordWizard> (*create)();
};

template<typename Wizard>
std::unique_ptr<RecordWizard> make()
{
    return std::make_unique<Wizard>();
}

const WizardKind WIZARD_KINDS[] = {
    { AppConstants::WIZARD_NEW_ENTRY, make<NewEntryWizard> },
    { AppConstants::WIZARD_NEW_RECORD_A, make<NewRecordWizardA> },
    { AppConstants::WIZARD_NEW_RECORD_B, make<NewRecordWizardB> },
    { AppConstants::WIZARD_NEW_RECORD_C, make<NewRecordWizardC> },
    { AppConstants::WIZARD_NEW_RECORD_D, make<NewRecordWizardD> },
    { AppConstants::WIZARD_NEW_RECORD_E, make<NewRecordWizardE> },
    { AppConstants::WIZARD_NEW_RECORD_F, make<NewRecordWizardF> },
};

} // namespace

std::unique_ptr<RecordWizard> OpenWizardHandler::createWizard(const QString &wizardId)
{
    for (const WizardKind &kind : WIZARD_KINDS)
        if (wizardId == QLatin1String(kind.id))
            return kind.create();
    return nullptr;
}

QStringList OpenWizardHandler::wizardIds()
{
    QStringList ids;
    for (const WizardKind &kind : WIZARD_KINDS)
        ids << QString::fromLatin1(kind.id);
    return ids;
}

void OpenWizardHandler::execute(const platform::ExecutionEvent &event)
{
    platform::WorkbenchWindow *window = platform::HandlerUtil::getActiveWorkbenchWindow(event);
    const std::optional<QString> wizardId
        = event.getParameter(QString::fromLatin1(AppConstants::PARAMETER_WIZARD));
    if (!window || !wizardId)
        return;
    const std::unique_ptr<RecordWizard> wizard = createWizard(*wizardId);
    if (!wizard)
        return;
    wizard->init(
        window->getWorkbench(), platform::HandlerUtil::getCurrentStructuredSelection(event));
    platform::WizardDialog dialog(window, wizard.get());
    dialog.open();
}

} // namespace quillmere
