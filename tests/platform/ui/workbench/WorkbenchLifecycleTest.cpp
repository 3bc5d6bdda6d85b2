/*
 * Follows a workbench from start to shutdown and checks the order of the advisor hooks, the ways a
 * close can be refused, and what a failed start leaves behind. In between it covers editors and
 * views: reuse of open ones, questions about unsaved changes, save actions, and parts that close
 * themselves while their own code is running. Answers to dialogs are queued before the step that
 * asks for them. Closed parts and windows are deleted only later, so the tests call flushDeletes
 * where they need them gone.
 */
#include "TestWorkbench.h"

#include "platform/ui/workbench/StandardCommands.h"

#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/FieldEditorPreferencePage.h"
#include "platform/ui/workbench/PreferenceNode.h"
#include "platform/ui/workbench/StringFieldEditor.h"

#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QTabWidget>

namespace quillmere::platform::test {

using Kind = DialogServiceScripted::Kind;
using Answer = DialogService::Answer;

class WorkbenchLifecycleTest : public WorkbenchFixture
{
};

TEST_F(WorkbenchLifecycleTest, opensTheWindowWithTheLayoutsViewsAndClosingRunsTheHooksInOrder)
{
    startWorkbench();
    EXPECT_EQ(Workbench::getInstance(), workbench.get());
    // The window's hooks lie between preStartup and postStartup, and the actions are made before
    // the window is reported as created.
    EXPECT_EQ(log.hooks,
        QStringList({ "initialize", "preStartup", "preWindowOpen", "makeActions", "fillMenuBar",
            "postWindowCreate", "postWindowOpen", "postStartup" }));
    EXPECT_EQ(window()->size(), QSize(1000, 700));
    EXPECT_TRUE(window()->isVisible());
    ASSERT_NE(view(VIEW_A), nullptr);
    ASSERT_NE(view(VIEW_B), nullptr);
    EXPECT_EQ(view(VIEW_C), nullptr) << "a placeholder opens no view";
    EXPECT_TRUE(page()->isEditorAreaVisible());
    EXPECT_EQ(window()->centralWidget(), page()->getEditorArea());

    // Drops the startup hooks, so that the next list holds only those of closing.
    log.hooks.clear();
    window()->close();
    EXPECT_EQ(log.hooks,
        QStringList({ "preWindowShellClose", "preShutdown", "postWindowClose", "postShutdown" }));
    // The Workbench object itself still exists here. Closing ends its run and withdraws it as the
    // instance.
    EXPECT_FALSE(workbench->isRunning());
    EXPECT_EQ(Workbench::getInstance(), nullptr);
}

TEST_F(WorkbenchLifecycleTest, aFailedStartLeavesNoWindowAndAllowsAnotherStart)
{
    class FailingAdvisor : public TestAdvisor
    {
    public:
        using TestAdvisor::TestAdvisor;
        // postStartup is the last hook, reached when the window is already open, so this failure
        // leaves the most to undo.
        void postStartup() override { throw IllegalStateError("no database"); }
    };
    Workbench failing(std::make_unique<FailingAdvisor>(log), dataDir.path());
    EXPECT_THROW(failing.start(), IllegalStateError);
    EXPECT_FALSE(failing.isRunning());
    EXPECT_EQ(failing.getActiveWorkbenchWindow(), nullptr);
    EXPECT_EQ(Workbench::getInstance(), nullptr);

    // The failed workbench is still in scope, so the new start works beside the stopped object and
    // in the same data directory.
    startWorkbench();
    EXPECT_EQ(Workbench::getInstance(), workbench.get());
}

TEST_F(WorkbenchLifecycleTest, theQuitCommandClosesTheWorkbenchFromInsideItsOwnHandler)
{
    startWorkbench();
    openEditor("one");
    log.hooks.clear();
    // The command runs in a handler of the very window it closes. That window must therefore
    // survive until the call returns, and it is gone only after flushDeletes below.
    EXPECT_TRUE(window()->executeCommand(StandardCommands::QUIT));
    EXPECT_FALSE(workbench->isRunning());
    // There is no preWindowShellClose, unlike when the window itself is closed: the quit command
    // goes straight to the workbench.
    EXPECT_EQ(log.hooks, QStringList({ "preShutdown", "postWindowClose", "postShutdown" }));
    flushDeletes();
    EXPECT_EQ(workbench->getActiveWorkbenchWindow(), nullptr);
}

TEST_F(WorkbenchLifecycleTest, aRefusingAdvisorOrACancelledSaveKeepsTheWindowOpen)
{
    startWorkbench();
    // Three reasons to stay open are tried one after another. Each flag is taken back before the
    // next attempt, so only one reason applies at a time.
    log.refuseShellClose = true;
    window()->close();
    EXPECT_TRUE(workbench->isRunning());

    log.refuseShellClose = false;
    log.refuseShutdown = true;
    EXPECT_FALSE(workbench->close());
    EXPECT_TRUE(workbench->isRunning());

    log.refuseShutdown = false;
    openEditor("one")->setDirty(true);
    // The editor is dirty, so closing asks what to do, and this queued answer stops it.
    dialogs->answer(Answer::Cancel);
    EXPECT_FALSE(workbench->close());
    EXPECT_TRUE(workbench->isRunning());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(log.hooks.contains("postShutdown"));
}

TEST_F(WorkbenchLifecycleTest, openingAnEditorOnAnEqualInputActivatesTheOpenOne)
{
    startWorkbench();
    TestEditor *first = openEditor("one");
    TestEditor *second = openEditor("two");
    ASSERT_NE(first, second);
    EXPECT_EQ(page()->getActiveEditor(), second);

    // The input is a new object with an equal key, so the match comes from equals and not from the
    // pointer. No third tab appears, and "one" keeps its place at index 0.
    EXPECT_EQ(openEditor("one"), first);
    EXPECT_EQ(page()->getActiveEditor(), first);
    EXPECT_EQ(page()->getActivePart(), first);
    EXPECT_EQ(page()->getEditors().size(), 2U);
    EXPECT_EQ(page()->getEditorArea()->count(), 2);
    EXPECT_EQ(page()->getEditorArea()->currentWidget(), first->getContainer());
    EXPECT_EQ(page()->getEditorArea()->tabText(0), "one");
    EXPECT_EQ(page()->getEditorArea()->tabToolTip(0), "tip one");
}

TEST_F(WorkbenchLifecycleTest, anUnknownEditorIdARefusedInputOrFailedControlsOpenNothing)
{
    startWorkbench();
    // Calls the page directly, because the fixture's openEditor always passes a valid input and a
    // known id.
    EXPECT_THROW(page()->openEditor(std::make_shared<TestInput>("x"), "no.such.editor"), Error);
    EXPECT_THROW(page()->openEditor(nullptr, EDITOR), Error);
    EXPECT_THROW(page()->openEditor(std::make_shared<TestInput>("x"), BROKEN_EDITOR), Error);
    EXPECT_TRUE(page()->getEditors().empty());
    EXPECT_EQ(page()->getEditorArea()->count(), 0);
    EXPECT_TRUE(page()->getEditorArea()->findChildren<QLineEdit *>().isEmpty())
        << "a part that failed to build leaves no controls behind";
}

TEST_F(WorkbenchLifecycleTest, closingADirtyEditorAsksAndFollowsTheAnswer)
{
    // One case per row: the answer given, whether saving fails, and the expected result. saves
    // counts attempts, so the failing row expects 1 although nothing was saved.
    struct Row
    {
        const char *name;
        Answer answer;
        bool failSave;
        bool closed;
        int saves;
    };
    const Row rows[] = {
        { "yes saves and closes", Answer::Yes, false, true, 1 },
        { "no discards and closes", Answer::No, false, true, 0 },
        { "cancel keeps it open", Answer::Cancel, false, false, 0 },
        { "a failed save keeps it open", Answer::Yes, true, false, 1 },
    };
    startWorkbench();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Forgets the calls of the row before, so the counts below belong to this row alone.
        dialogs->clear();
        // The row's name is also the input's key, so each row opens an editor of its own and
        // findEditor can look for it.
        TestEditor *editor = openEditor(row.name);
        editor->setDirty(true);
        editor->failSave = row.failSave;
        dialogs->answer(row.answer);

        EXPECT_EQ(page()->closeEditor(editor, true), row.closed);
        EXPECT_EQ(dialogs->count(Kind::QuestionWithCancel), 1);
        // Reading the editor after it was closed works because its deletion waits for the event
        // loop, which has not run since.
        EXPECT_EQ(editor->saves, row.saves);
        EXPECT_EQ(page()->findEditor(TestInput(row.name)) != nullptr, !row.closed);
        if (row.failSave) {
            EXPECT_EQ(dialogs->count(Kind::Error), 1) << "the failed save is shown";
        }
        // Closes what the row left open. The false argument means without asking, so no further
        // answer is needed.
        if (!row.closed) {
            editor->failSave = false;
            page()->closeEditor(editor, false);
        }
    }
    TestEditor *clean = openEditor("clean");
    EXPECT_TRUE(page()->closeEditor(clean, true));
    EXPECT_EQ(dialogs->unanswered(), 0) << "a clean editor closes without asking";
}

TEST_F(WorkbenchLifecycleTest, closeAllEditorsStopsAtCancelAndSaveAllSavesEveryDirtyEditor)
{
    startWorkbench();
    TestEditor *one = openEditor("one");
    TestEditor *two = openEditor("two");
    TestEditor *clean = openEditor("three");
    one->setDirty(true);
    two->setDirty(true);

    // The answers are used in the order of the editors: Yes goes to "one", Cancel to "two".
    // "three" is clean and is not asked about.
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Cancel);
    EXPECT_FALSE(page()->closeAllEditors(true));
    EXPECT_EQ(page()->getEditors().size(), 3U) << "cancel closes nothing";
    // The save done before the cancel is not undone. "one" is saved and clean, yet still open like
    // the others.
    EXPECT_EQ(one->saves, 1);
    EXPECT_FALSE(one->isDirty());

    // Dirty once more, so that saveAllEditors has two editors to save. "one" reaches its second
    // save, "two" its first.
    one->setDirty(true);
    EXPECT_TRUE(page()->saveAllEditors(false));
    EXPECT_EQ(one->saves, 2);
    EXPECT_EQ(two->saves, 1);
    EXPECT_EQ(clean->saves, 0);
    EXPECT_TRUE(page()->getDirtyEditors().empty());
    // Still the two questions from the cancelled close: saveAllEditors(false) asked nothing.
    EXPECT_EQ(dialogs->count(Kind::QuestionWithCancel), 2);

    // All editors are clean by now, so this close needs no answer.
    EXPECT_TRUE(page()->closeAllEditors(true));
    EXPECT_TRUE(page()->getEditors().empty());
    EXPECT_EQ(page()->getActiveEditor(), nullptr);
}

TEST_F(WorkbenchLifecycleTest, theDirtyMarkerAndTheSaveActionsFollowTheEditor)
{
    startWorkbench();
    TestEditor *editor = openEditor("one");
    QAction *save = window()->getActionBarAdvisor()->getAction(
        ActionFactory::commandId(ActionFactory::Action::Save));
    QAction *saveAll = window()->getActionBarAdvisor()->getAction(
        ActionFactory::commandId(ActionFactory::Action::SaveAll));
    ASSERT_NE(save, nullptr);
    ASSERT_NE(saveAll, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));

    // setDirty fires the property change that updates the tab text and both actions; the test does
    // not refresh anything itself.
    editor->setDirty(true);
    EXPECT_EQ(page()->getEditorArea()->tabText(0), "*one");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAll->isEnabled());

    // Runs the whole path: the action calls doSave, which sets dirty to false and fires the
    // change, and that takes away the star and disables both actions.
    save->trigger();
    EXPECT_EQ(editor->saves, 1);
    EXPECT_EQ(page()->getEditorArea()->tabText(0), "one");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAll->isEnabled());
}

TEST_F(WorkbenchLifecycleTest, aPartMayCloseItselfFromItsOwnCodeAndNothingOfItIsCalledAfterwards)
{
    startWorkbench();
    TestEditor *editor = openEditor("one");
    int disposed = 0;
    // Counts the real destruction, which has to happen once and not before flushDeletes.
    QObject::connect(editor, &QObject::destroyed, [&] { ++disposed; });
    editor->setDirty(true);
    // As an editor does when an event says its record was deleted: close without asking.
    editor->getSite()->getPage()->closeEditor(editor, false);
    EXPECT_EQ(editor->getSite()->getId(), EDITOR)
        << "the part and its site live until control returns";
    // The editor was dirty, but closing with false discards the changes without a dialog.
    EXPECT_EQ(dialogs->calls().size(), 0U);
    EXPECT_TRUE(page()->getEditors().empty());
    flushDeletes();
    EXPECT_EQ(disposed, 1);

    TestView *a = view(VIEW_A);
    page()->activate(a);
    // The listener hides the view that reports the selection, so the view is closed while its own
    // select call is still on the stack.
    ListenerRegistration registration = window()->getSelectionService().addSelectionListener(
        [&](WorkbenchPart *, const SelectionPtr &) { page()->hideView(a); });
    a->select("one");
    EXPECT_EQ(view(VIEW_A), nullptr);
    // The selection of a closed view does not linger in the service.
    EXPECT_EQ(window()->getSelectionService().getSelection(), nullptr);
    flushDeletes();
    // With A gone, another part has become the active one.
    EXPECT_NE(page()->getActivePart(), nullptr);
}

TEST_F(WorkbenchLifecycleTest, aClosedViewStopsAndShowViewPutsItBackIntoItsFolder)
{
    startWorkbench();
    QDockWidget *dockA = page()->getDock(view(VIEW_A));
    ASSERT_NE(dockA, nullptr);
    // Closes the dock as a user would, not through the page, and the view has to be closed with
    // it.
    dockA->close();
    EXPECT_EQ(view(VIEW_A), nullptr);

    // Opens C at its placeholder in the left folder. A is closed at this moment, so C is there
    // first and A joins it below.
    ViewPart *c = page()->showView(VIEW_C);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(page()->getActivePart(), c);
    EXPECT_EQ(window()->dockWidgetArea(page()->getDock(c)), Qt::LeftDockWidgetArea);
    ViewPart *a = page()->showView(VIEW_A);
    EXPECT_EQ(window()->tabifiedDockWidgets(page()->getDock(a)),
        QList<QDockWidget *>({ page()->getDock(c) }))
        << "A joins the placeholder's folder as a tab";
    // Showing a view that is already open returns the same object and creates no second one.
    EXPECT_EQ(page()->showView(VIEW_A), a);
    EXPECT_THROW(page()->showView("no.such.view"), Error);
}

TEST_F(WorkbenchLifecycleTest, closingTheWindowSaysWhetherItClosedAndLeavesNoWindowShown)
{
    startWorkbench();
    auto *dock = window()->findChild<QDockWidget *>();
    ASSERT_NE(dock, nullptr);
    // A floating dock is a top-level window of its own, so it could stay on screen after the main
    // window has closed.
    dock->setFloating(true);
    dock->show();
    ASSERT_TRUE(dock->isWindow() && dock->isVisible());

    log.refuseShellClose = true;
    // A refused close must return false and leave both the window and the floating dock as they
    // were.
    EXPECT_FALSE(window()->close());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(dock->isVisible());

    log.refuseShellClose = false;
    EXPECT_TRUE(window()->close());
    EXPECT_FALSE(workbench->isRunning());
    // Collects the class names of whatever is still visible, so a failure says which widget was
    // left over.
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << QString::fromLatin1(widget->metaObject()->className());
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();
}

TEST_F(WorkbenchLifecycleTest, thePreferencesCommandEditsTheApplicationsStore)
{
    class NamePage : public FieldEditorPreferencePage
    {
    protected:
        void createFieldEditors() override { addField(new StringFieldEditor("name", "Name:")); }
    };
    PreferenceStore application(QDir(dataDir.path()).filePath("application.ini"));
    // The store and the page are set between construction and start, so they are in place before
    // the window opens.
    startWorkbench([&](Workbench &bench) {
        bench.setApplicationPreferenceStore(&application);
        bench.getPreferenceManager().addToRoot(std::make_unique<PreferenceNode>(
            "names", "Names", [] { return std::make_unique<NamePage>(); }));
    });
    // Queued before the command, because the dialog is opened and finished while the command runs.
    dialogs->finishDialog([](QDialog &dialog) {
        auto *field = dialog.findChild<QLineEdit *>();
        // A failed ASSERT leaves only this lambda; the checks after the command then show that
        // nothing was stored.
        ASSERT_NE(field, nullptr);
        field->setText("Ada");
    });
    EXPECT_TRUE(window()->executeCommand(StandardCommands::PREFERENCES));
    EXPECT_EQ(dialogs->unanswered(), 0);
    // The page edits the store handed in above. The workbench's own store has no "name", so its
    // string is empty.
    EXPECT_EQ(application.getString("name"), "Ada");
    EXPECT_TRUE(workbench->getPreferenceStore().getString("name").isEmpty())
        << "the workbench keeps only its own state";
}

} // namespace quillmere::platform::test
