/*
 * Runs the shared sequence by which a creation wizard turns its page into a stored, announced and
 * opened record. Subclasses supply the page through createPage and three functions through
 * newRecord; performFinish calls those functions in order. A database error while storing returns
 * false, while standard exceptions after the commit are logged and still return true. The
 * workbench given to init is used only at the end, to find the page for the editor.
 */
#include "wizards/RecordWizard.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/UnitOfWork.h"
#include "model/AppConstants.h"
#include "platform/base/EditorInput.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/wizards/IWizardContainer.h"
#include "platform/ui/wizards/WizardPage.h"
#include "platform/ui/workbench/PartInitException.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.RecordWizard");
    return logger;
}

} // namespace

// Both pointers are kept and the texts are not copied, so the texts must outlive the wizard;
// string constants do.
RecordWizard::RecordWizard(const char *kindName, const char *editorId)
    : m_kindName(kindName)
    , m_editorId(editorId)
{ }

void RecordWizard::init(platform::Workbench *workbench,
    const std::shared_ptr<const platform::StructuredSelection> &selection)
{
    (void)selection;
    m_workbench = workbench;
}

QString RecordWizard::kindName() const
{
    return AppConstants::translated(m_kindName);
}

void RecordWizard::addPages()
{
    setWindowTitle(
        AppConstants::translated(AppConstants::NEW_RECORD_TITLE) + QLatin1Char(' ') + kindName());
    m_page = createPage();
    addPage(m_page);
}

bool RecordWizard::performFinish()
{
    // Built anew for each Finish and outside the try, so an exception thrown while building it is
    // not handled here.
    const NewRecord record = newRecord();
    try {
        std::shared_ptr<ResultRowReader> connection
            = AppActivator::getDefault()->getDataAccessHandle()->openConnection();
        // Declared after the connection, so it is destroyed first, while the connection still
        // exists. An exception from store skips the commit.
        UnitOfWork unit(*connection);
        record.store(*connection);
        unit.commit();
    } catch (const platform::SqlError &error) {
        LOG4CXX_ERROR(log(),
            "Storing a new " << m_kindName << " failed (" << error.nativeCode()
                             << "): " << error.what());
        QWidget *shell = getContainer() ? getContainer()->getShell() : nullptr;
        platform::DialogService::instance().openError(shell,
            kindName() + QLatin1Char(' ') + AppConstants::translated(AppConstants::ERROR_TITLE),
            storeFailureMessage(error));
        return false;
    }

    // The record is stored: whatever fails now must not keep the dialog open,
    // or a second Finish would store it again.
    try {
        // Comes before the editor opens; if it throws, the editor is not opened either, as one try
        // covers both.
        record.announce(*AppActivator::getDefault()->getRecordRegistry());
        openEditor(record.editorInput());
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(),
            "The new " << m_kindName << " is stored but could not be shown: " << error.what());
    }
    return true;
}

QString RecordWizard::storeFailureMessage(const platform::SqlError &error) const
{
    (void)error;
    return AppConstants::translated(AppConstants::STORE_FAILED);
}

void RecordWizard::openEditor(const std::shared_ptr<platform::EditorInput> &input) const
{
    platform::WorkbenchWindow *window
        = m_workbench ? m_workbench->getActiveWorkbenchWindow() : nullptr;
    platform::WorkbenchPage *activePage = window ? window->getActivePage() : nullptr;
    // A missing workbench, window or page is only a warning, since the record is already
    // committed.
    if (!activePage) {
        LOG4CXX_WARN(log(), "No active page to open the new " << m_kindName << " in");
        return;
    }
    try {
        // A PartInitException ends here; other standard exceptions go on to the catch in
        // performFinish.
        activePage->openEditor(input, QString::fromLatin1(m_editorId));
    } catch (const platform::PartInitException &error) {
        LOG4CXX_WARN(log(),
            "The editor " << m_editorId << " of the new " << m_kindName
                          << " could not be opened: " << error.what());
    }
}

} // namespace quillmere
