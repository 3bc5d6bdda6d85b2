/*
 * Turns a termination signal into an orderly close of the workbench. The signal reaches
 * shutDown(), which first closes the editors without saving and then closes the workbench. If that
 * is refused or throws a standard exception, or there is no running workbench, the event loop is
 * told to end instead.
 */
#include "platform/ui/workbench/SignalShutdown.h"

#include "platform/base/Logger.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QCoreApplication>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.platform.SignalShutdown");
    return logger;
}

// Closes the editors of the window's page without saving, logging each one
// whose changes are lost.
void discardEditors(Workbench &workbench)
{
    WorkbenchWindow *window = workbench.getActiveWorkbenchWindow();
    WorkbenchPage *page = window ? window->getActivePage() : nullptr;
    if (!page)
        return;
    // Logged before the close, while the editors still exist and count as dirty.
    for (const EditorPart *editor : page->getDirtyEditors())
        LOG4CXX_WARN(
            log(), "Discarding the unsaved changes of " << editor->getPartName().toStdString());
    page->closeAllEditors(false);
}

} // namespace

SignalShutdown::SignalShutdown(QObject *parent)
    : QObject(parent)
{
    connect(&m_signals, &TerminationSignals::received, this, &SignalShutdown::shutDown);
}

void SignalShutdown::shutDown(int signalNumber)
{
    try {
        LOG4CXX_INFO(log(),
            "Received " << TerminationSignals::signalName(signalNumber).toStdString()
                        << "; closing");
        Workbench *workbench = Workbench::getInstance();
        // A signal that arrives while a close is already under way skips this block and goes
        // straight to exit().
        if (workbench && workbench->isRunning() && !workbench->isClosing()) {
            discardEditors(*workbench);
            if (workbench->close())
                return;
            LOG4CXX_WARN(log(), "The workbench refused to close; ending the event loop");
        }
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Closing on a signal failed: " << error.what());
    }
    // Only asks the event loop to return, so the code that follows the loop still gets its turn.
    QCoreApplication::exit(0);
}

} // namespace quillmere::platform
