/*
 * Checks where the views of a perspective end up as dock widgets: after a first start, after a
 * reset, and after restarts with and without a saved layout. The tests start the shared fixture's
 * workbench, most of them move docks directly through the window, and all compare the result with
 * one common description of the initial layout.
 */
#include "TestWorkbench.h"

#include "platform/base/PreferenceStore.h"
#include "platform/ui/workbench/StandardCommands.h"

#include <QDockWidget>
#include <QToolBar>

namespace quillmere::platform::test {

class PerspectiveTest : public WorkbenchFixture
{
protected:
    // Looks the view up anew on each call. A dock pointer kept across a restart would dangle,
    // because the old workbench is destroyed before the new one is built.
    QDockWidget *dock(const QString &id) const { return page()->getDock(page()->findView(id)); }
    Qt::DockWidgetArea area(const QString &id) const { return window()->dockWidgetArea(dock(id)); }

    // A before B from top to bottom, in one column on the left.
    void expectInitialLayout() const
    {
        // A failed ASSERT leaves only this helper, not the calling test. It keeps the lines below
        // from using a missing dock.
        ASSERT_NE(dock(VIEW_A), nullptr);
        ASSERT_NE(dock(VIEW_B), nullptr);
        EXPECT_EQ(area(VIEW_A), Qt::LeftDockWidgetArea);
        EXPECT_EQ(area(VIEW_B), Qt::LeftDockWidgetArea);
        EXPECT_TRUE(window()->tabifiedDockWidgets(dock(VIEW_A)).isEmpty());
        EXPECT_LT(dock(VIEW_A)->geometry().top(), dock(VIEW_B)->geometry().top());
        EXPECT_EQ(page()->findView(VIEW_C), nullptr);
        EXPECT_TRUE(page()->isEditorAreaVisible());
    }
};

TEST_F(PerspectiveTest, theLayoutSplitsTheLeftFolderByItsRatios)
{
    startWorkbench();
    QApplication::processEvents();
    expectInitialLayout();
    // The fixture opens the window 1000 wide, so A should be about 200 wide, give or take 60.
    const int width = window()->width();
    EXPECT_NEAR(dock(VIEW_A)->width(), width * 0.2, width * 0.06);
    // The ratio 0.6 is the share of the upper folder. In a column of 500, A should get 300, give
    // or take 50, and B the rest.
    const int column = dock(VIEW_A)->height() + dock(VIEW_B)->height();
    EXPECT_NEAR(dock(VIEW_A)->height(), column * 0.6, column * 0.1);
    EXPECT_NE(window()->getPerspectiveBar()->findChild<QAction *>(PERSPECTIVE), nullptr);
}

TEST_F(PerspectiveTest, resetRestoresTheLayoutAfterTheUserMovedAndClosedViews)
{
    startWorkbench();
    // Disturbs position, tabbing, open views and the editor area together, so that a reset which
    // forgets one of them is noticed.
    window()->addDockWidget(Qt::RightDockWidgetArea, dock(VIEW_B));
    window()->tabifyDockWidget(dock(VIEW_B), dock(VIEW_A));
    page()->showView(VIEW_C);
    page()->setEditorAreaVisible(false);
    ASSERT_EQ(area(VIEW_A), Qt::RightDockWidgetArea);

    EXPECT_TRUE(window()->executeCommand(StandardCommands::RESET_PERSPECTIVE));
    QApplication::processEvents();
    expectInitialLayout();
}

TEST_F(PerspectiveTest, theLayoutSurvivesARestartAndResetStillGivesTheInitialOne)
{
    // Must be set before the start, because the advisor reads the flag in its initialize hook.
    log.saveAndRestore = true;
    startWorkbench();
    page()->showView(VIEW_C);
    window()->addDockWidget(Qt::RightDockWidgetArea, dock(VIEW_B));
    ASSERT_TRUE(workbench->close());

    startWorkbench();
    QApplication::processEvents();
    ASSERT_NE(dock(VIEW_C), nullptr) << "the view opened last time is open again";
    EXPECT_EQ(area(VIEW_B), Qt::RightDockWidgetArea);
    EXPECT_EQ(area(VIEW_A), Qt::LeftDockWidgetArea);
    EXPECT_EQ(page()->getPerspectiveId(), PERSPECTIVE);

    page()->resetPerspective();
    QApplication::processEvents();
    expectInitialLayout();
}

TEST_F(
    PerspectiveTest, withoutSaveAndRestoreOrWithAnUnreadableLayoutTheWindowStartsFromThePerspective)
{
    startWorkbench();
    // If this move were saved, B would be on the right after the next start.
    window()->addDockWidget(Qt::RightDockWidgetArea, dock(VIEW_B));
    ASSERT_TRUE(workbench->close());
    startWorkbench();
    expectInitialLayout();

    // The running workbench has already read the flag as false, so this counts for the next one.
    log.saveAndRestore = true;
    ASSERT_TRUE(workbench->close());
    // Written after the close, so that closing cannot overwrite it. The sync brings it to disk,
    // where the next workbench on the same data directory finds it.
    workbench->getPreferenceStore().setValue("layout/state", QByteArray("not a layout"));
    workbench->getPreferenceStore().sync();
    startWorkbench();
    expectInitialLayout();
}

} // namespace quillmere::platform::test
