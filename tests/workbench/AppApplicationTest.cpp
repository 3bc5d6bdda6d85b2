/*
 * Runs the whole application object on a temporary data directory, once to a normal end and once
 * with a start that fails, and checks the exit code and that no activator or workbench is left.
 * Since run returns only after the workbench has closed, the first test looks inside from a timer
 * that also posts the close.
 */
#include "workbench/AppApplication.h"
#include "core/AppActivator.h"
#include "model/AppConstants.h"
#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "workbench/WorkbenchCloseTask.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

class AppApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        dialogs = platform::DialogServiceScripted::install();
    }
    // The dialog service is a global instance, so it is reset here to keep later tests from
    // receiving this fixture's script.
    void TearDown() override { platform::DialogService::setInstance(nullptr); }

    AppActivator::StartContext context(const QString &directory) const
    {
        AppActivator::StartContext c;
        c.dataDirectory = directory;
        // Fixed bounds keep the result independent of the screen the test runs on.
        c.screenBounds = QRect(0, 0, 1920, 1080);
        c.configureLogging = false;
        return c;
    }

    QTemporaryDir dataDir;
    std::shared_ptr<platform::DialogServiceScripted> dialogs;
};

TEST_F(AppApplicationTest, runsTheWorkbenchOnTheStartedActivatorAndStopsItAfterwards)
{
    QString perspective;
    QVariant unitDefault;
    bool activatorRan = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        platform::Workbench *workbench = platform::Workbench::getInstance();
        // The timer ticks every 20 ms once events are processed; ticks that come before the
        // workbench is running do nothing and wait for the next.
        if (!workbench || !workbench->isRunning())
            return;
        AppActivator *activator = AppActivator::getDefault();
        // The values are copied out now because both singletons are gone when run returns.
        activatorRan = activator && activator->getRecordRegistry() != nullptr;
        if (activator)
            unitDefault = activator->getPreferenceStore().getDefault(
                QLatin1String(AppActivator::PREF_FIRST_TEXT));
        perspective = workbench->getActiveWorkbenchWindow()->getActivePage()->getPerspectiveId();
        WorkbenchCloseTask::post();
    });
    closer.start(20);

    EXPECT_EQ(AppApplication().run(context(dataDir.path())), AppApplication::EXIT_OK);
    EXPECT_TRUE(activatorRan);
    EXPECT_EQ(unitDefault, QVariant(QStringLiteral("metric")));
    EXPECT_EQ(perspective, QLatin1String(AppConstants::PERSPECTIVE_ID));
    EXPECT_EQ(AppActivator::getDefault(), nullptr) << "stopped";
    EXPECT_EQ(platform::Workbench::getInstance(), nullptr);
}

TEST_F(AppApplicationTest, aStartThatFailsOpensNoWindowAndEndsTheRun)
{
    // A file where the data directory should be.
    const QString blocked = dataDir.filePath(QStringLiteral("blocked"));
    // Opening for writing creates the file, so the path exists but cannot serve as a directory.
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(AppApplication().run(context(blocked)), AppApplication::EXIT_START_FAILED);
    EXPECT_EQ(AppActivator::getDefault(), nullptr);
    EXPECT_EQ(platform::Workbench::getInstance(), nullptr);
}

} // namespace
} // namespace quillmere::test
