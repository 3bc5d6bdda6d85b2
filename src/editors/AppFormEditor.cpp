/*
 * Opens one record in a form with pages, hooks up text editing and saves through a unit of work.
 * init() builds the context before it computes the part name, and a failure there stops the editor
 * from opening. performSave() writes the record in one transaction and brings the part name and
 * pages up to date only once the commit has succeeded.
 */
#include "editors/AppFormEditor.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/UnitOfWork.h"
#include "editors/ContextConnection.h"
#include "editors/EditCommandHandler.h"
#include "editors/TextStateFocusListener.h"
#include "editors/TextStateKeyListener.h"
#include "editors/TextStateMouseListener.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"
#include "platform/ui/forms/FormPage.h"
#include "platform/ui/workbench/PartInitException.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StandardCommands.h"

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.AppFormEditor");
    return instance;
}

} // namespace

AppFormEditor::AppFormEditor(const char *topic)
    : m_closeHandler(*this, QString::fromLatin1(topic))
{ }

AppFormEditor::~AppFormEditor() = default;

void AppFormEditor::init(platform::PartSite *site, std::shared_ptr<platform::EditorInput> input)
{
    setSite(site);
    setInput(std::move(input));
    try {
        createContext();
    } catch (...) {
        // Must run inside the catch block, as it describes the exception being handled; that
        // exception also travels on as the cause.
        const QString reason = platform::SafeRunner::currentExceptionText();
        LOG4CXX_ERROR(log(), "cannot open the record: " << reason.toStdString());
        throw platform::PartInitException(
            tr("The record could not be read: %1").arg(reason), std::current_exception());
    }
    setPartName(computePartName());

    m_keyListener = new TextStateKeyListener(site, this);
    m_mouseListener = new TextStateMouseListener(site, this);
    m_focusListener = new TextStateFocusListener(site, this);
    // Without a site or a window there is nowhere to register the clipboard handlers, so they are
    // left out.
    if (site && site->getWorkbenchWindow()) {
        using Operation = EditCommandHandler::Operation;
        using platform::StandardCommands;
        site->activateHandler(QString::fromLatin1(StandardCommands::CUT),
            std::make_shared<EditCommandHandler>(Operation::Cut));
        site->activateHandler(QString::fromLatin1(StandardCommands::COPY),
            std::make_shared<EditCommandHandler>(Operation::Copy));
        site->activateHandler(QString::fromLatin1(StandardCommands::PASTE),
            std::make_shared<EditCommandHandler>(Operation::Paste));
    }
}

void AppFormEditor::dispose()
{
    m_closeHandler.dispose();
    FormEditor::dispose();
}

void AppFormEditor::addPageLogged(
    const char *pageName, const std::function<platform::FormPage *()> &make)
{
    // make() runs inside the try as well, so a page whose constructor throws is logged and
    // skipped, and the caller can go on to the next one.
    try {
        addPage(make());
    } catch (...) {
        LOG4CXX_ERROR(log(),
            "the page " << pageName << " was left out: "
                        << platform::SafeRunner::currentExceptionText().toStdString());
    }
}

void AppFormEditor::pageChange(int newPageIndex)
{
    FormEditor::pageChange(newPageIndex);
    if (platform::FormPage *page = getActivePageInstance())
        page->setFocus();
}

void AppFormEditor::performSave()
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator || !activator->getDataAccessHandle())
        throw platform::IllegalStateError(tr("No database is open"));
    try {
        const std::shared_ptr<ResultRowReader> connection
            = ContextConnection::open(*activator->getDataAccessHandle());
        // Declared after the connection and so destroyed before it, which lets the guard still use
        // the connection to roll back when saveRecord() throws.
        UnitOfWork unit(*connection);
        LOG4CXX_DEBUG(log(), "saving " << getPartName().toStdString());
        saveRecord(*connection);
        LOG4CXX_DEBUG(log(), "saved " << getPartName().toStdString());
        unit.commit();
    } catch (...) {
        // The unit of work rolled the statements back; the edits stay in the
        // working copy and the editor dirty.
        LOG4CXX_ERROR(log(),
            "the record was not saved: "
                << platform::SafeRunner::currentExceptionText().toStdString());
        // Passed on so that the caller learns of the failure and the steps below, which assume a
        // committed record, do not run.
        throw;
    }
    publishSaved();
    // The saved edits may have changed the name; the part name is set again only when it differs.
    const QString name = computePartName();
    if (name != getPartName())
        setPartName(name);
    acceptSaved();
    refreshPages();
}

} // namespace quillmere
