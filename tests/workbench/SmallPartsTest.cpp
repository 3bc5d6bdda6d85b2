#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryA.h"
#include "model/ItemListEntryB.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchAdvisor.h"
#include "platform/ui/workbench/WorkbenchWindowAdvisor.h"
#include "workbench/RecordItemsContentProvider.h"
#include "workbench/WorkbenchCloseTask.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

TEST(RecordItemsContentProvider, givesTheEntriesOfEitherItemListAndNothingElse)
{
    const RecordItemsContentProvider provider;
    auto listA = std::make_shared<ItemListA>();
    listA->setEntries(nullptr);
    EXPECT_TRUE(provider.getElements(listA).empty()) << "a list without entries";

    auto first = std::make_shared<ItemListEntryB>();
    auto second = std::make_shared<ItemListEntryB>();
    auto listB = std::make_shared<ItemListB>();
    listB->setEntries(std::make_shared<std::vector<std::shared_ptr<ItemListEntryB>>>(
        std::vector<std::shared_ptr<ItemListEntryB>> { first, second }));
    EXPECT_EQ(provider.getElements(listB), (platform::ElementList { first, second }));

    listA->setEntries(std::make_shared<std::vector<std::shared_ptr<ItemListEntryA>>>(
        std::vector<std::shared_ptr<ItemListEntryA>> { std::make_shared<ItemListEntryA>() }));
    EXPECT_EQ(provider.getElements(listA).size(), 1U);
    EXPECT_TRUE(provider.getElements(first).empty());
    EXPECT_TRUE(provider.getElements(nullptr).empty());
}

class BareAdvisor : public platform::WorkbenchAdvisor
{
public:
    std::unique_ptr<platform::WorkbenchWindowAdvisor> createWorkbenchWindowAdvisor(
        platform::WorkbenchWindowConfigurer *configurer) override
    {
        return std::make_unique<platform::WorkbenchWindowAdvisor>(configurer);
    }
    QString getInitialWindowPerspectiveId() const override { return {}; }
};

class WorkbenchCloseTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataDir.isValid());
        workbench = std::make_unique<platform::Workbench>(
            std::make_unique<BareAdvisor>(), dataDir.path());
    }
    void TearDown() override
    {
        workbench.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dataDir;
    std::unique_ptr<platform::Workbench> workbench;
};

TEST_F(WorkbenchCloseTaskTest, aPostedTaskClosesTheRunningWorkbenchFromTheEventLoop)
{
    workbench->start();
    QSignalSpy closed(workbench.get(), &platform::Workbench::closed);
    WorkbenchCloseTask::post();
    EXPECT_TRUE(workbench->isRunning()) << "not before the event loop runs it";
    QApplication::processEvents();
    EXPECT_FALSE(workbench->isRunning());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(WorkbenchCloseTaskTest, aTaskRunAfterTheWorkbenchClosedOrWentDoesNothing)
{
    workbench->start();
    const WorkbenchCloseTask task(workbench.get());
    ASSERT_TRUE(workbench->close());
    QSignalSpy closed(workbench.get(), &platform::Workbench::closed);
    task.run();
    EXPECT_EQ(closed.count(), 0);

    workbench.reset();
    task.run();
    WorkbenchCloseTask::post();
    QApplication::processEvents();
}

} // namespace
} // namespace quillmere::test
