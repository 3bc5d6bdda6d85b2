/*
 * Drives a ProgressMonitorDialog with tasks written as lambdas and looks at its QProgressDialog
 * from inside the running task and again after run() has returned. Runnable turns a lambda into
 * the task interface, and shownProgress finds the dialog through the parent widget. The tasks
 * touch widgets and locals of the test directly, which relies on run(false, ...) calling them on
 * the calling thread and returning only when they have ended.
 */
#include "platform/ui/dialogs/ProgressMonitorDialog.h"
#include "platform/base/EventAdmin.h"
#include "platform/ui/workbench/IRunnableWithProgress.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace quillmere::platform::test {

namespace {

class Runnable : public IRunnableWithProgress
{
public:
    explicit Runnable(std::function<void(IProgressMonitor &)> body)
        : m_body(std::move(body))
    { }
    void run(IProgressMonitor &monitor) override { m_body(monitor); }

private:
    std::function<void(IProgressMonitor &)> m_body;
};

// Searches the parent's children at any depth. Null means that no progress dialog exists below the
// parent at that moment, so a dialog that was merely hidden would still be found.
QProgressDialog *shownProgress(QWidget &parent)
{
    return parent.findChild<QProgressDialog *>();
}

} // namespace

TEST(ProgressMonitorDialogTest, runsTheTaskWithAModalDialogThatReportsItsProgress)
{
    QWidget parent;
    parent.show();
    ProgressMonitorDialog progress(&parent);
    // A failed ASSERT in the task leaves only the lambda and the test goes on after run(), so both
    // results start with values that fail the expectations below.
    int seenValue = -1;
    bool modal = false;
    Runnable task([&](IProgressMonitor &monitor) {
        monitor.beginTask("Backing up", 100);
        monitor.worked(25);
        QProgressDialog *dialog = shownProgress(parent);
        ASSERT_NE(dialog, nullptr);
        modal = dialog->isVisible() && dialog->windowModality() == Qt::ApplicationModal;
        seenValue = dialog->value();
        EXPECT_EQ(dialog->labelText(), "Backing up");
        // Brings the total to 25 + 75 = 100, which getWorked() still reports after run() has
        // returned.
        monitor.worked(75);
        monitor.done();
    });
    progress.run(false, false, task);
    EXPECT_TRUE(modal);
    EXPECT_EQ(seenValue, 25);
    EXPECT_EQ(progress.getWorked(), 100);
    EXPECT_EQ(shownProgress(parent), nullptr) << "the dialog is gone when the task is done";
}

TEST(ProgressMonitorDialogTest, aFailingTaskClosesTheDialogAndReachesTheCaller)
{
    QWidget parent;
    ProgressMonitorDialog progress(&parent);
    Runnable task([](IProgressMonitor &monitor) {
        monitor.beginTask("Task", 10);
        // Leaves the task without a call of done(), so closing the dialog falls to run(), which
        // must also let the exception through with its type.
        throw std::runtime_error("statement failed");
    });
    EXPECT_THROW(progress.run(false, false, task), std::runtime_error);
    EXPECT_EQ(shownProgress(parent), nullptr);
}

TEST(ProgressMonitorDialogTest, aCancellableTaskSeesTheCancel)
{
    QWidget parent;
    ProgressMonitorDialog progress(&parent);
    int steps = 0;
    Runnable task([&](IProgressMonitor &monitor) {
        monitor.beginTask("Task", 10);
        for (; steps < 10 && !monitor.isCanceled(); ++steps) {
            // The cancel comes in the pass with steps at 3. That pass still finishes and raises
            // steps to 4, and only then does the loop condition see the cancel.
            if (steps == 3)
                shownProgress(parent)->cancel();
            monitor.worked(1);
        }
    });
    progress.run(false, true, task);
    EXPECT_EQ(steps, 4);
}

// The program's own queued work, a posted event and a timer, waits for the end
// of the task whether it was queued before or during it, while a press of the
// Cancel button that arrives during the task reaches it.
TEST(ProgressMonitorDialogTest, queuedWorkWaitsForTheEndOfTheTaskAndCancelReachesIt)
{
    QWidget parent;
    parent.show();
    EventAdmin events;
    QStringList ran;
    const auto subscription
        = events.subscribe("test/*", [&](const Event &event) { ran << event.topic; });
    events.postEvent({ "test/before", {} });
    QTimer::singleShot(1, [&] { ran << "timer before"; });

    ProgressMonitorDialog progress(&parent);
    QStringList ranInside;
    bool canceled = false;
    Runnable task([&](IProgressMonitor &monitor) {
        monitor.beginTask("Task", 10);
        events.postEvent({ "test/during", {} });
        QTimer::singleShot(1, [&] { ran << "timer during"; });
        auto *cancel = shownProgress(parent)->findChild<QPushButton *>();
        ASSERT_NE(cancel, nullptr);
        const QPointF centre = QRectF(cancel->rect()).center();
        // Posted, not sent, so the click arrives only if events for the dialog are handled while
        // the task runs. A button needs both the press and the release to count as clicked.
        for (const auto type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QCoreApplication::postEvent(cancel,
                new QMouseEvent(type, centre, cancel->mapToGlobal(centre), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
        }
        for (int step = 0; step < 5 && !canceled; ++step) {
            // The sleep handles no events; it only lets the 1 ms timers fall due while the task is
            // still running.
            QTest::qSleep(5);
            monitor.worked(1);
            canceled = monitor.isCanceled();
        }
        ranInside = ran;
    });
    progress.run(false, true, task);

    EXPECT_TRUE(canceled);
    EXPECT_TRUE(ranInside.isEmpty()) << ranInside.join(", ").toStdString();
    QTest::qWait(20);
    // The order between events and timers is not part of the check, only that all four ran.
    ran.sort();
    EXPECT_EQ(ran, QStringList({ "test/before", "test/during", "timer before", "timer during" }));
}

} // namespace quillmere::platform::test
