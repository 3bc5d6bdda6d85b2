/*
 * Collects one picture from its single page and hands it to the caller through getResult. open
 * runs the dialog, addPages creates the page, and performFinish builds the record from it.
 */
#include "wizards/NewDetailEntryWizardA.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "platform/base/JavaText.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "wizards/ChildRecordWizard.h"
#include "wizards/NewDetailEntryPageA.h"

namespace quillmere {

NewDetailEntryWizardA::NewDetailEntryWizardA(bool showDetails)
    : m_showDetails(showDetails)
{
    setWindowTitle(childWizardTitle(AppConstants::KIND_PICTURE));
}

void NewDetailEntryWizardA::addPages()
{
    m_page = new NewDetailEntryPageA(m_showDetails);
    addPage(m_page);
}

bool NewDetailEntryWizardA::performFinish()
{
    auto picture = std::make_shared<ImageRecord>();
    picture->setImageData(m_page->getSourceBytes());
    picture->setScaledImageData(m_page->getPictureBytes());
    picture->setName(m_page->getName());
    // The page gives no note at all when details are hidden; that is treated like a blank one, and
    // no lookup item is made.
    const QString note = platform::JavaText::trim(m_page->getNoteText().value_or(QString()));
    if (!note.isEmpty()) {
        auto item = std::make_shared<LookupItem>();
        item->setName(note);
        picture->setLookupItem(item);
    }
    m_result = picture;
    return true;
}

bool NewDetailEntryWizardA::open(QWidget *shell)
{
    platform::WizardDialog dialog(shell, this);
    // The dialog's answer is tested as well as the result, because m_result is not reset and could
    // still hold the picture of an earlier run.
    return dialog.open() == platform::Dialog::OK && m_result;
}

} // namespace quillmere
