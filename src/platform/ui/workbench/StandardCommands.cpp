/*
 * Defines the standard commands and activates a default handler for each. Most handlers capture
 * nothing and take the window, page and editor from the event's context when they run, so they act
 * on what is active then. Quit and preferences hold a pointer to the workbench instead, which must
 * outlive them.
 */
#include "platform/ui/workbench/StandardCommands.h"

#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/FocusedTextSourceProvider.h"
#include "platform/ui/workbench/FunctionHandler.h"
#include "platform/ui/workbench/PreferenceDialog.h"
#include "platform/ui/workbench/TextEditHandler.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QCoreApplication>

namespace quillmere::platform {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("StandardCommands", text);
}

// Null when there is no active window or the window has no active page; the handlers test for this
// and then do nothing.
WorkbenchPage *pageOf(const EvaluationContext &context)
{
    return context.activeWindow ? context.activeWindow->getActivePage() : nullptr;
}

} // namespace

void StandardCommands::install(Workbench &workbench)
{
    CommandService &commands = workbench.getCommandService();
    auto define
        = [&](const char *id, const QString &name, std::vector<CommandParameter> parameters = {}) {
              commands.defineCommand(
                  CommandDefinition { QString::fromLatin1(id), name, std::move(parameters) });
          };
    // What activateHandler() returns is handed to the workbench to hold, so it is not dropped when
    // install() ends.
    auto handle = [&](const char *id, std::shared_ptr<AbstractHandler> handler) {
        workbench.keep(commands.activateHandler(QString::fromLatin1(id), std::move(handler)));
    };

    define(ABOUT, tr("About"));
    handle(ABOUT, std::make_shared<FunctionHandler>([](const ExecutionEvent &event) {
        // Name and version are read when the command runs, so values set after install() still
        // show. The two-argument arg() below replaces both markers in one pass, so a name that
        // contains %2 is left as it is.
        const QString name = QCoreApplication::applicationName();
        DialogService::instance().openInformation(event.getApplicationContext().activeWindow,
            tr("About %1").arg(name),
            QStringLiteral("%1 %2").arg(name, QCoreApplication::applicationVersion()));
    }));

    define(QUIT, tr("Quit"));
    // The handlers run after install() has returned, so they capture this pointer by value.
    Workbench *bench = &workbench;
    handle(QUIT,
        std::make_shared<FunctionHandler>([bench](const ExecutionEvent &) { bench->close(); }));

    define(SAVE, tr("Save"));
    handle(SAVE,
        std::make_shared<FunctionHandler>(
            [](const ExecutionEvent &event) {
                const EvaluationContext &context = event.getApplicationContext();
                if (WorkbenchPage *page = pageOf(context))
                    page->saveEditor(context.activeEditor, false);
            },
            [](const EvaluationContext &context) {
                // There is something to save only when an editor is active and has unsaved
                // changes.
                return context.activeEditor && context.activeEditor->isDirty();
            }));

    define(SAVE_ALL, tr("Save All"));
    handle(SAVE_ALL,
        std::make_shared<FunctionHandler>(
            [](const ExecutionEvent &event) {
                if (WorkbenchPage *page = pageOf(event.getApplicationContext()))
                    page->saveAllEditors(false);
            },
            [](const EvaluationContext &context) {
                WorkbenchPage *page = pageOf(context);
                // One dirty editor on the page is enough, whether or not it is the active one.
                return page && !page->getDirtyEditors().empty();
            }));

    const std::pair<const char *, TextEditHandler::Operation> edits[] = {
        { CUT, TextEditHandler::Operation::Cut },
        { COPY, TextEditHandler::Operation::Copy },
        { PASTE, TextEditHandler::Operation::Paste },
        { DELETE, TextEditHandler::Operation::Delete },
        { UNDO, TextEditHandler::Operation::Undo },
        { REDO, TextEditHandler::Operation::Redo },
    };
    // Matched to edits by position: edits[2] is PASTE and names[2] is "Paste". A new operation
    // needs an entry at the same place in both arrays, since the loop below counts by edits alone
    // and would read past the end of a shorter names.
    const QString names[]
        = { tr("Cut"), tr("Copy"), tr("Paste"), tr("Delete"), tr("Undo"), tr("Redo") };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        define(edits[i].first, names[i]);
        handle(edits[i].first, std::make_shared<TextEditHandler>(edits[i].second));
    }
    workbench.getSourceProviderService().registerProvider(
        std::make_shared<FocusedTextSourceProvider>());

    define(RESET_PERSPECTIVE, tr("Reset Perspective"));
    handle(RESET_PERSPECTIVE, std::make_shared<FunctionHandler>([](const ExecutionEvent &event) {
        if (WorkbenchPage *page = pageOf(event.getApplicationContext()))
            page->resetPerspective();
    }));

    define(PREFERENCES, tr("Preferences"));
    handle(PREFERENCES, std::make_shared<FunctionHandler>([bench](const ExecutionEvent &event) {
        // Built anew for each execution and destroyed when the handler returns, so run() has to be
        // finished with it by then.
        PreferenceDialog dialog(event.getApplicationContext().activeWindow,
            bench->getPreferenceManager(), &bench->getApplicationPreferenceStore());
        DialogService::instance().run(dialog);
    }));

    define(SHOW_VIEW, tr("Show View"),
        { CommandParameter { QString::fromLatin1(SHOW_VIEW_PARAMETER), {} } });
    handle(SHOW_VIEW, std::make_shared<FunctionHandler>([](const ExecutionEvent &event) {
        const auto viewId = event.getParameter(QString::fromLatin1(SHOW_VIEW_PARAMETER));
        WorkbenchPage *page = pageOf(event.getApplicationContext());
        // Both are needed: without a viewId parameter or an active page the command does nothing.
        if (viewId && page)
            page->showView(*viewId);
    }));
}

} // namespace quillmere::platform
