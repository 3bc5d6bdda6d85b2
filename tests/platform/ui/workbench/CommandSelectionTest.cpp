#include "TestWorkbench.h"

#include "platform/ui/workbench/AbstractHandler.h"
#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/FunctionHandler.h"
#include "platform/ui/workbench/HandlerUtil.h"
#include "platform/ui/workbench/MenuContribution.h"
#include "platform/ui/workbench/SelectionService.h"
#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/StatusLine.h"

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <optional>

namespace quillmere::platform::test {

using Kind = DialogServiceScripted::Kind;

namespace {

const QString OPEN_COMMAND = QStringLiteral("test.open");
const QString KIND_PARAMETER = QStringLiteral("kind");

// Records what the handler was given.
struct Received
{
    int runs = 0;
    std::optional<QString> kind;
    SelectionPtr selection;
    WorkbenchWindow *window = nullptr;
};

} // namespace

class CommandSelectionTest : public WorkbenchFixture
{
protected:
    void defineOpenCommand()
    {
        CommandService &commands = workbench->getCommandService();
        commands.defineCommand({ OPEN_COMMAND, "Open",
            { CommandParameter { KIND_PARAMETER, { "first", "second" } } } });
        workbench->keep(commands.activateHandler(
            OPEN_COMMAND, std::make_shared<FunctionHandler>([this](const ExecutionEvent &event) {
                ++received.runs;
                received.kind = event.getParameter(KIND_PARAMETER);
                received.selection = HandlerUtil::getCurrentSelection(event);
                received.window = HandlerUtil::getActiveWorkbenchWindow(event);
            })));
    }

    static QString firstKey(const SelectionPtr &selection)
    {
        auto structured = std::dynamic_pointer_cast<const StructuredSelection>(selection);
        if (!structured || structured->isEmpty())
            return {};
        return std::static_pointer_cast<Element>(structured->getFirstElement())->key;
    }

    Received received;
};

TEST_F(CommandSelectionTest, selectingInTheActiveViewUpdatesTheServiceAndItsListeners)
{
    startWorkbench();
    SelectionService &service = window()->getSelectionService();
    QStringList heard;
    ListenerRegistration registration
        = service.addSelectionListener([&](WorkbenchPart *part, const SelectionPtr &selection) {
              heard << (part == view(VIEW_A) ? "A:" : "B:") + firstKey(selection);
          });

    page()->activate(view(VIEW_A));
    view(VIEW_A)->select("one");
    EXPECT_EQ(firstKey(service.getSelection()), "one");

    view(VIEW_B)->select("two");
    EXPECT_EQ(firstKey(service.getSelection()), "one")
        << "an inactive view's selection is not the window's";
    page()->activate(view(VIEW_B));
    EXPECT_EQ(firstKey(service.getSelection()), "two");

    registration.reset();
    view(VIEW_B)->select("three");
    EXPECT_EQ(heard, QStringList({ "A:", "A:one", "B:two" }));
}

TEST_F(CommandSelectionTest, aProviderDestroyedBeforeItsPartLeavesNothingDangling)
{
    startWorkbench();
    page()->activate(view(VIEW_A));
    auto provider = std::make_unique<SimpleSelectionProvider>();
    view(VIEW_A)->getSite()->setSelectionProvider(provider.get());
    provider->setSelection(std::make_shared<StructuredSelection>(std::make_shared<Element>("x")));
    EXPECT_EQ(firstKey(window()->getSelectionService().getSelection()), "x");

    // As a viewer goes with its control while the part stays open.
    provider.reset();
    EXPECT_EQ(view(VIEW_A)->getSite()->getSelectionProvider(), nullptr);
    EXPECT_EQ(window()->getSelectionService().getSelection(), nullptr);
    page()->activate(view(VIEW_B));
    page()->activate(view(VIEW_A));
    EXPECT_EQ(window()->getSelectionService().getSelection(), nullptr);
}

TEST_F(CommandSelectionTest, theFocusedPartBecomesActive)
{
    startWorkbench();
    page()->activate(view(VIEW_A));
    view(VIEW_B)->select("two");
    view(VIEW_B)->field->setFocus();
    EXPECT_EQ(page()->getActivePart(), view(VIEW_B));
    EXPECT_EQ(firstKey(window()->getSelectionService().getSelection()), "two");
}

TEST_F(CommandSelectionTest, aHandlerReceivesItsParametersTheSelectionAndTheWindow)
{
    startWorkbench();
    defineOpenCommand();
    page()->activate(view(VIEW_A));
    view(VIEW_A)->select("one");

    EXPECT_TRUE(window()->executeCommand(OPEN_COMMAND, { { KIND_PARAMETER, "second" } }));
    EXPECT_EQ(received.runs, 1);
    EXPECT_EQ(received.kind, "second");
    EXPECT_EQ(firstKey(received.selection), "one");
    EXPECT_EQ(received.window, window());

    EXPECT_TRUE(window()->executeCommand(OPEN_COMMAND));
    EXPECT_EQ(received.kind, std::nullopt) << "a missing parameter reads as absent";
}

TEST_F(CommandSelectionTest, anUnknownParameterValueOrCommandRunsNothing)
{
    startWorkbench();
    defineOpenCommand();
    EXPECT_FALSE(window()->executeCommand(OPEN_COMMAND, { { KIND_PARAMETER, "third" } }));
    EXPECT_FALSE(window()->executeCommand(OPEN_COMMAND, { { "other", "first" } }));
    EXPECT_FALSE(window()->executeCommand("test.unknown"));
    EXPECT_EQ(received.runs, 0);
    EXPECT_EQ(dialogs->calls().size(), 0U);
}

TEST_F(CommandSelectionTest, aMenuTableFillsTheMenuBarAndContextMenusWithCommandItems)
{
    startWorkbench([](Workbench &workbench) {
        workbench.getMenuRegistry().add({
            MenuContribution::menu(MenuContribution::MENU_BAR, "file", "&File"),
            MenuContribution::command(
                "menu:file", OPEN_COMMAND, "Open First", { { KIND_PARAMETER, "first" } }),
            MenuContribution::separator("menu:file"),
            MenuContribution::command("menu:file", StandardCommands::QUIT, "Quit"),
            MenuContribution::command(
                "popup:" + VIEW_A, OPEN_COMMAND, "Open Second", { { KIND_PARAMETER, "second" } }),
            MenuContribution::command(
                MenuContribution::TOOL_BAR, StandardCommands::SAVE_ALL, "Save All"),
        });
    });
    defineOpenCommand();

    const QList<QAction *> bar = window()->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    QMenu *file = bar.front()->menu();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 3);
    EXPECT_TRUE(file->actions().at(1)->isSeparator());
    file->actions().at(0)->trigger();
    EXPECT_EQ(received.kind, "first");

    ASSERT_EQ(window()->getCoolBar()->actions().size(), 1);
    EXPECT_TRUE(window()->getCoolBar()->isVisibleTo(window()));
    EXPECT_FALSE(window()->getCoolBar()->actions().front()->isEnabled()) << "nothing is dirty";

    std::unique_ptr<QMenu> popup = view(VIEW_A)->getSite()->createContextMenu(VIEW_A);
    ASSERT_EQ(popup->actions().size(), 1);
    popup->actions().front()->trigger();
    EXPECT_EQ(received.kind, "second");
    EXPECT_EQ(received.runs, 2);
}

TEST_F(CommandSelectionTest, aPartsOwnHandlerServesAStandardCommandWhileThePartIsActive)
{
    startWorkbench();
    int viewCopies = 0;
    view(VIEW_A)->getSite()->activateHandler(StandardCommands::COPY,
        std::make_shared<FunctionHandler>([&](const ExecutionEvent &) { ++viewCopies; }));
    QAction *copy = window()->getActionBarAdvisor()->getAction(StandardCommands::COPY);
    ASSERT_NE(copy, nullptr);

    page()->activate(view(VIEW_A));
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(viewCopies, 1);

    page()->activate(view(VIEW_B));
    EXPECT_FALSE(copy->isEnabled()) << "the default handler needs selected text";
    copy->trigger();
    EXPECT_EQ(viewCopies, 1);

    page()->hideView(view(VIEW_A));
    EXPECT_EQ(workbench->getCommandService().getActiveHandler(
                  StandardCommands::COPY, window()->evaluationContext()),
        workbench->getCommandService().getActiveHandler(
            StandardCommands::COPY, EvaluationContext {}))
        << "a closed part's handler is withdrawn";
}

TEST_F(CommandSelectionTest, cutCopyPasteFollowTheFocusedTextFieldAndTheClipboard)
{
    startWorkbench();
    auto action = [&](const char *id) { return window()->getActionBarAdvisor()->getAction(id); };
    QApplication::clipboard()->clear();
    QLineEdit *field = view(VIEW_A)->field;
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->setText("hello world");
    field->deselect();
    EXPECT_FALSE(action(StandardCommands::CUT)->isEnabled());
    EXPECT_FALSE(action(StandardCommands::COPY)->isEnabled());
    EXPECT_FALSE(action(StandardCommands::PASTE)->isEnabled());

    field->setSelection(0, 5);
    EXPECT_TRUE(action(StandardCommands::CUT)->isEnabled());
    EXPECT_TRUE(action(StandardCommands::COPY)->isEnabled());
    action(StandardCommands::CUT)->trigger();
    EXPECT_EQ(field->text(), " world");
    EXPECT_EQ(QApplication::clipboard()->text(), "hello");
    EXPECT_TRUE(action(StandardCommands::PASTE)->isEnabled());
    EXPECT_FALSE(action(StandardCommands::COPY)->isEnabled());

    field->setReadOnly(true);
    field->selectAll();
    EXPECT_TRUE(action(StandardCommands::COPY)->isEnabled());
    EXPECT_FALSE(action(StandardCommands::CUT)->isEnabled())
        << "a read-only field can only be copied";
    EXPECT_FALSE(action(StandardCommands::PASTE)->isEnabled());

    view(VIEW_B)->field->setFocus();
    QApplication::clipboard()->clear();
    EXPECT_FALSE(action(StandardCommands::COPY)->isEnabled());
    EXPECT_FALSE(action(StandardCommands::PASTE)->isEnabled());
    QApplication::clipboard()->setText("x");
    EXPECT_TRUE(action(StandardCommands::PASTE)->isEnabled());
    action(StandardCommands::PASTE)->trigger();
    EXPECT_EQ(view(VIEW_B)->field->text(), "x");
}

TEST_F(CommandSelectionTest, anExceptionInAHandlerOrListenerIsShownAndTheWindowStaysUsable)
{
    startWorkbench();
    defineOpenCommand();
    const QString failing = QStringLiteral("test.fail");
    workbench->getCommandService().defineCommand({ failing, "Fail", {} });
    workbench->keep(workbench->getCommandService().activateHandler(failing,
        std::make_shared<FunctionHandler>(
            [](const ExecutionEvent &) { throw IllegalStateError("handler broke"); })));

    EXPECT_FALSE(window()->executeCommand(failing));
    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_TRUE(dialogs->calls().back().message.contains("handler broke"));

    int laterListener = 0;
    ListenerRegistration broken = window()->getSelectionService().addSelectionListener(
        [](WorkbenchPart *, const SelectionPtr &) { throw std::runtime_error("listener broke"); });
    ListenerRegistration working = window()->getSelectionService().addSelectionListener(
        [&](WorkbenchPart *, const SelectionPtr &) { ++laterListener; });
    page()->activate(view(VIEW_A));
    view(VIEW_A)->select("one");
    EXPECT_EQ(laterListener, 2) << "the other listeners still hear the change";
    EXPECT_EQ(dialogs->count(Kind::Error), 3);

    EXPECT_TRUE(window()->executeCommand(OPEN_COMMAND, { { KIND_PARAMETER, "first" } }));
    EXPECT_EQ(received.runs, 1);
    EXPECT_TRUE(workbench->isRunning());
}

TEST_F(CommandSelectionTest, theStatusLineShowsTheMessageAndAnErrorOverIt)
{
    startWorkbench();
    StatusLine *line = view(VIEW_A)->getSite()->getStatusLine();
    line->setMessage("ready");
    EXPECT_EQ(line->shownText(), "ready");
    line->setErrorMessage("broken");
    EXPECT_EQ(line->shownText(), "broken");
    line->setErrorMessage({});
    EXPECT_EQ(line->shownText(), "ready");
}

} // namespace quillmere::platform::test
