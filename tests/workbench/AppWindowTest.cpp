/*
 * Starts the workbench through the shared fixture and checks its window: the bars, the standard
 * actions, the menus, the preference pages and the layout of the perspectives. Layouts are checked
 * in two ways, on a bare PageLayout filled by a perspective's factory and on the dock widgets of
 * the shown window. The second way reads real geometry, so pending events are processed after a
 * change before positions or sizes are compared. Views are found by id in the current page at each
 * use, which keeps the helpers valid across a switch of perspective or a restart.
 */
#include "AppWorkbenchFixture.h"

#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/ActionFactory.h"
#include "platform/ui/workbench/PageLayout.h"
#include "platform/ui/workbench/PreferenceDialog.h"
#include "platform/ui/workbench/PreferenceManager.h"
#include "platform/ui/workbench/PreferencePage.h"
#include "platform/ui/workbench/StandardCommands.h"
#include "platform/ui/workbench/StatusLine.h"
#include "workbench/AppActionBarAdvisor.h"
#include "workbench/AppPerspectiveFactory.h"

#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>

namespace quillmere::test {
namespace {

using platform::ActionFactory;
using platform::PageLayout;

QString id(const char *text)
{
    return QString::fromLatin1(text);
}

class EmptyPage : public platform::PreferencePage
{
protected:
    QWidget *createContents(QWidget *parent) override { return new QWidget(parent); }
};

// The id doubles as the label, so the texts shown in the dialog's tree can be compared with ids
// directly. The page itself is built by the lambda only when it is asked for.
std::unique_ptr<platform::PreferenceNode> pageNode(const char *pageId)
{
    return std::make_unique<platform::PreferenceNode>(
        id(pageId), id(pageId), [] { return std::make_unique<EmptyPage>(); });
}

class AppWindowTest : public AppWorkbenchFixture
{
protected:
    QDockWidget *dock(const char *viewId) const
    {
        return page()->getDock(page()->findView(id(viewId)));
    }
    // The view must be open, because its dock widget is passed straight to Qt; callers unsure of
    // that check dock() for null first.
    Qt::DockWidgetArea area(const char *viewId) const
    {
        return window()->dockWidgetArea(dock(viewId));
    }
    void expectInitialLayout() const
    {
        // These two stop the helper before a missing dock is dereferenced. A failed ASSERT leaves
        // only this function, and the calling test goes on.
        ASSERT_NE(dock(AppConstants::VIEW_RECORD_TREE), nullptr);
        ASSERT_NE(dock(AppConstants::VIEW_SELECTION_TRACKING), nullptr);
        EXPECT_EQ(area(AppConstants::VIEW_RECORD_TREE), Qt::LeftDockWidgetArea);
        EXPECT_EQ(area(AppConstants::VIEW_SELECTION_TRACKING), Qt::LeftDockWidgetArea);
        // Both views sit in the left area, and the area alone does not tell which is on top, so
        // their upper edges are compared.
        EXPECT_LT(dock(AppConstants::VIEW_RECORD_TREE)->geometry().top(),
            dock(AppConstants::VIEW_SELECTION_TRACKING)->geometry().top());
        EXPECT_EQ(page()->findView(id(AppConstants::VIEW_YEAR_TREE)), nullptr)
            << "a placeholder opens no view";
        EXPECT_TRUE(page()->isEditorAreaVisible());
    }
};

TEST_F(AppWindowTest, theWindowOpensAtItsSizeWithItsBarsAndTheStatusText)
{
    startWorkbench();
    EXPECT_EQ(window()->size(), QSize(1380, 950));
    const platform::WorkbenchWindowConfigurer &configurer = window()->getConfigurer();
    EXPECT_TRUE(configurer.getShowMenuBar());
    EXPECT_TRUE(configurer.getShowCoolBar());
    EXPECT_TRUE(configurer.getShowPerspectiveBar());
    EXPECT_TRUE(configurer.getShowFastViewBars());
    EXPECT_TRUE(configurer.getShowStatusLine());
    EXPECT_FALSE(configurer.getShowProgressIndicator());
    EXPECT_TRUE(window()->menuBar()->isVisible());
    EXPECT_TRUE(window()->getCoolBar()->isVisible());
    EXPECT_TRUE(window()->getPerspectiveBar()->isVisible());
    EXPECT_TRUE(window()->statusBar()->isVisible());
    EXPECT_EQ(window()->getStatusLine()->shownText(), QStringLiteral("Ready"));
    EXPECT_EQ(page()->getPerspectiveId(), id(AppConstants::PERSPECTIVE_ID));
    EXPECT_FALSE(
        workbench->getPreferenceStore().getBoolean(id(AppConstants::WORKBENCH_PREF_SHOW_INTRO)));
}

TEST_F(AppWindowTest, theTenStandardActionsAreMadeInOrderWithTheirStandardKeys)
{
    startWorkbench();
    using A = ActionFactory::Action;
    // The position counts: entry i is compared with the advisor's action i. Most keys are taken
    // from Qt's bindings for the running platform; Qt has no standard key for saving all, so that
    // one is spelled out, and About has none.
    const std::pair<A, QList<QKeySequence>> expected[] = {
        { A::About, {} },
        { A::Quit, QKeySequence::keyBindings(QKeySequence::Quit) },
        { A::Cut, QKeySequence::keyBindings(QKeySequence::Cut) },
        { A::Copy, QKeySequence::keyBindings(QKeySequence::Copy) },
        { A::Paste, QKeySequence::keyBindings(QKeySequence::Paste) },
        { A::Delete, QKeySequence::keyBindings(QKeySequence::Delete) },
        { A::Save, QKeySequence::keyBindings(QKeySequence::Save) },
        { A::SaveAll, { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) } },
        { A::Undo, QKeySequence::keyBindings(QKeySequence::Undo) },
        { A::Redo, QKeySequence::keyBindings(QKeySequence::Redo) },
    };
    auto *advisor = dynamic_cast<AppActionBarAdvisor *>(window()->getActionBarAdvisor());
    ASSERT_NE(advisor, nullptr);
    const auto actions = advisor->getActions();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const QString commandId = ActionFactory::commandId(expected[i].first);
        ASSERT_NE(actions[i], nullptr) << i;
        EXPECT_EQ(actions[i]->objectName(), commandId) << i;
        EXPECT_EQ(actions[i]->shortcuts(), expected[i].second) << commandId.toStdString();
        EXPECT_EQ(advisor->getAction(commandId), actions[i]) << "registered";
        // A QAction reacts to its shortcut only when it belongs to a widget, so the window itself
        // must hold each action.
        EXPECT_TRUE(window()->actions().contains(actions[i])) << "its key works in the window";
    }
}

TEST_F(AppWindowTest, theMenusShowTheStandardActionsThemselvesAndTheProgramsCommands)
{
    startWorkbench();
    auto *advisor = window()->getActionBarAdvisor();
    auto *file = window()->menuBar()->findChild<QMenu *>(id(AppConstants::MENU_FILE));
    auto *edit = window()->menuBar()->findChild<QMenu *>(id(AppConstants::MENU_EDIT));
    auto *help = window()->menuBar()->findChild<QMenu *>(id(AppConstants::MENU_HELP));
    ASSERT_TRUE(file && edit && help);
    const auto save = advisor->getAction(id(platform::StandardCommands::SAVE));
    // contains compares pointers, so the menus and the tool bar must hold the very object the
    // advisor registered; another action with the same text would not pass.
    EXPECT_TRUE(file->actions().contains(save));
    EXPECT_TRUE(file->actions().contains(advisor->getAction(id(platform::StandardCommands::QUIT))));
    EXPECT_TRUE(edit->actions().contains(advisor->getAction(id(platform::StandardCommands::UNDO))));
    EXPECT_TRUE(window()->getCoolBar()->actions().contains(save));
    // One action per key: a second one would make the key ambiguous.
    int boundToSave = 0;
    // findChildren searches all levels below the window, so actions owned by menus and bars are
    // counted as well.
    for (QAction *action : window()->findChildren<QAction *>())
        boundToSave += action->shortcuts().contains(QKeySequence(QKeySequence::Save)) ? 1 : 0;
    EXPECT_EQ(boundToSave, 1);

    auto *showView = window()->menuBar()->findChild<QMenu *>(id(AppConstants::MENU_SHOW_VIEW));
    ASSERT_NE(showView, nullptr);
    QStringList commands;
    for (const QAction *action : help->actions())
        commands << action->text();
    // The ampersand marks the mnemonic and is part of what text() returns, so it belongs in the
    // comparison.
    EXPECT_TRUE(commands.contains(QStringLiteral("&Help Contents")));
}

// A menu or tool-bar entry whose command refuses its parameters is shown but
// does nothing when chosen.
TEST_F(AppWindowTest, everyContributedEntryNamesACommandThatTakesItsParameters)
{
    startWorkbench();
    const auto &commands = workbench->getCommandService();
    int checked = 0;
    for (const platform::MenuContribution &entry : workbench->getMenuRegistry().entries()) {
        if (entry.kind != platform::MenuContribution::Kind::Command)
            continue;
        ++checked;
        EXPECT_TRUE(commands.accepts(entry.id, entry.parameters))
            << entry.id.toStdString() << " at " << entry.location.toStdString() << ": "
            << entry.label.toStdString();
    }
    // Without a lower bound, a registry with no command entries would pass the loop without
    // checking anything.
    EXPECT_GT(checked, 20);
}

TEST_F(AppWindowTest, thePreferenceDialogLacksBothRemovedPages)
{
    startWorkbench([](platform::Workbench &bench) {
        platform::PreferenceManager &manager = bench.getPreferenceManager();
        // The page to keep stands between the two that must disappear, so the result shows that
        // only those were taken out. They are added in the start callback so that they are present
        // when the start removes them.
        manager.addToRoot(pageNode(AppConstants::PREFERENCE_PAGE_REMOVED_ON_WINDOW));
        manager.addToRoot(pageNode("kept"));
        manager.addToRoot(pageNode(AppConstants::PREFERENCE_PAGE_REMOVED_ON_STARTUP));
    });
    platform::PreferenceDialog dialog(
        window(), workbench->getPreferenceManager(), &workbench->getPreferenceStore());
    QStringList shown;
    for (int i = 0; i < dialog.getTree()->topLevelItemCount(); ++i)
        shown << dialog.getTree()->topLevelItem(i)->text(0);
    // The program's own pages stay beside the kept one.
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("kept"), QStringLiteral("Display"),
            QStringLiteral("New Records") }));
}

TEST_F(AppWindowTest, eachPerspectiveLaysOutTwoFoldersAroundTheVisibleEditorArea)
{
    startWorkbench();
    const char *const perspectives[] = { AppConstants::PERSPECTIVE_ID,
        AppConstants::PERSPECTIVE_YEARS_ID, AppConstants::PERSPECTIVE_GROUPS_ID };
    QStringList frontViews;
    for (const char *perspectiveId : perspectives) {
        SCOPED_TRACE(perspectiveId);
        const auto *descriptor = workbench->getPerspectiveRegistry().find(id(perspectiveId));
        ASSERT_NE(descriptor, nullptr);
        PageLayout layout;
        // Switched off first, so the expectation after the factory call shows that the factory
        // itself turns the editor area on and does not rest on a default.
        layout.setEditorAreaVisible(false);
        descriptor->factory()->createInitialLayout(layout);
        EXPECT_TRUE(layout.isEditorAreaVisible());
        ASSERT_EQ(layout.getFolders().size(), 2U);
        // Folders are listed in the order the factory made them. The left one is placed against
        // the editor area, and the bottom one refers to the left folder's id, so it splits that
        // column and does not run under the editors.
        const PageLayout::Folder &left = layout.getFolders()[0];
        const PageLayout::Folder &bottom = layout.getFolders()[1];
        EXPECT_EQ(left.relationship, PageLayout::LEFT);
        EXPECT_FLOAT_EQ(left.ratio, 0.2F);
        EXPECT_EQ(left.referenceId, layout.getEditorArea());
        // One open view and three placeholders: each perspective has the same number of places in
        // the left folder and differs in which view is open.
        EXPECT_EQ(left.layout.getViews().size(), 1);
        EXPECT_EQ(left.layout.getPlaceholders().size(), 3);
        EXPECT_EQ(bottom.relationship, PageLayout::BOTTOM);
        EXPECT_FLOAT_EQ(bottom.ratio, 0.6F);
        EXPECT_EQ(bottom.referenceId, left.id);
        EXPECT_EQ(
            bottom.layout.getViews(), QStringList { id(AppConstants::VIEW_SELECTION_TRACKING) });
        frontViews << left.layout.getViews();
        // Every tree view is shown or has its place in the left folder.
        for (const char *viewId : LAYOUT_VIEWS)
            EXPECT_NE(layout.folderOf(id(viewId)), nullptr) << viewId;
    }
    // A set drops repeated ids, so three front views give three only if they all differ; two alike
    // would give 3 against 2.
    EXPECT_EQ(frontViews.size(), QSet<QString>(frontViews.begin(), frontViews.end()).size())
        << "each perspective puts another view in front";

    PageLayout layout;
    AppPerspectiveFactory().createInitialLayout(layout);
    EXPECT_EQ(layout.getNewWizardShortcuts(), QStringList { id(AppConstants::WIZARD_NEW_ENTRY) });
}

TEST_F(AppWindowTest, resetRestoresAMovedViewAndTheLayoutSurvivesARestart)
{
    startWorkbench();
    expectInitialLayout();
    // Adding a dock widget the window already has moves it, which stands in for a user dragging
    // the view to the right.
    window()->addDockWidget(Qt::RightDockWidgetArea, dock(AppConstants::VIEW_SELECTION_TRACKING));
    ASSERT_TRUE(window()->executeCommand(id(platform::StandardCommands::RESET_PERSPECTIVE)));
    // Lets the window carry out the new layout first, as the helper compares the docks' upper
    // edges.
    QApplication::processEvents();
    expectInitialLayout();

    page()->showView(id(AppConstants::VIEW_GROUPED_A));
    window()->addDockWidget(Qt::RightDockWidgetArea, dock(AppConstants::VIEW_SELECTION_TRACKING));
    // The layout has to be kept when the workbench closes, since the second start has nothing else
    // to take the moved view from. The docks of the closed window are not reused; the calls below
    // look them up anew.
    ASSERT_TRUE(workbench->close());
    startWorkbench();
    EXPECT_EQ(area(AppConstants::VIEW_SELECTION_TRACKING), Qt::RightDockWidgetArea);
    EXPECT_NE(page()->findView(id(AppConstants::VIEW_GROUPED_A)), nullptr);
    EXPECT_EQ(area(AppConstants::VIEW_GROUPED_A), Qt::LeftDockWidgetArea)
        << "a view opened later goes to its place in the left folder";
}

TEST_F(AppWindowTest, theYearsPerspectiveShowsTheYearTreeInFront)
{
    startWorkbench();
    page()->setPerspective(id(AppConstants::PERSPECTIVE_YEARS_ID));
    QApplication::processEvents();
    EXPECT_NE(page()->findView(id(AppConstants::VIEW_YEAR_TREE)), nullptr);
    // In this perspective the record tree has only a placeholder, so its view must not be open.
    EXPECT_EQ(page()->findView(id(AppConstants::VIEW_RECORD_TREE)), nullptr);
    EXPECT_EQ(area(AppConstants::VIEW_YEAR_TREE), Qt::LeftDockWidgetArea);
}

// The folders take their ratios' shares of the window, as started and after
// a switch of perspective in the shown window (not the views' smallest sizes).
TEST_F(AppWindowTest, eachPerspectiveGivesItsFoldersTheirShareOfTheShownWindow)
{
    startWorkbench();
    // A null perspective means the window is measured as started, without a switch. The last row
    // returns to the first perspective, so switching back is measured too.
    const struct
    {
        const char *perspective;
        const char *front;
    } rows[] = {
        { nullptr, AppConstants::VIEW_RECORD_TREE },
        { AppConstants::PERSPECTIVE_YEARS_ID, AppConstants::VIEW_YEAR_TREE },
        { AppConstants::PERSPECTIVE_GROUPS_ID, AppConstants::VIEW_GROUPED_A },
        { AppConstants::PERSPECTIVE_ID, AppConstants::VIEW_RECORD_TREE },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.perspective ? row.perspective : "as started");
        if (row.perspective)
            page()->setPerspective(id(row.perspective));
        QApplication::processEvents();
        const QDockWidget *left = dock(row.front);
        const QDockWidget *bottom = dock(AppConstants::VIEW_SELECTION_TRACKING);
        ASSERT_NE(left, nullptr);
        ASSERT_NE(bottom, nullptr);
        // Held as a double so that the division below is not done in integers, where any share
        // under one would become 0.
        const double width = window()->width();
        // In a window 1380 wide the nominal width is 276, and about 235 to 317 passes, which
        // leaves room for separators and rounding.
        EXPECT_NEAR(left->width() / width, 0.2, 0.03) << left->width() << " of " << width;
        EXPECT_EQ(bottom->width(), left->width());
        // The total is the height of the two docks and not of the window, so menu, tool and status
        // bars do not shift the share.
        const double height = left->height() + bottom->height();
        EXPECT_NEAR(left->height() / height, 0.6, 0.05) << left->height() << " of " << height;
    }
}

} // namespace
} // namespace quillmere::test
