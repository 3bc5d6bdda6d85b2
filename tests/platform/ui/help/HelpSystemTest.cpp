/*
 * Tests the help system against the help collection made by the build, from asking for a page to
 * searching its text. Each test gives HelpSystem the path of a compiled help file and the path of
 * a working collection in a temporary directory, so no state passes from one test to the next.
 * Pages are asked for through HelpSystem, while the search runs on the window it opened and
 * reports its end by a signal.
 */
#include "platform/ui/help/HelpSystem.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/help/HelpBrowser.h"
#include "platform/ui/help/HelpWindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quillmere::platform::test {

namespace {

QString builtCollection()
{
    return QDir(QStringLiteral(QUILLMERE_BINARY_DIR))
        .filePath(QStringLiteral("help/quillmere.qch"));
}

} // namespace

class HelpSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dataDir.isValid()); }
    // Runs even when a test stops at a failed ASSERT, so a scripted dialog service does not stay
    // installed for the next test.
    void TearDown() override { DialogService::setInstance(nullptr); }

    QTemporaryDir dataDir;
};

TEST_F(HelpSystemTest, showsTheAskedPageAndFindsAWordOfItBySearch)
{
    HelpSystem help(builtCollection(), dataDir.filePath("help/quillmere.qhc"));
    // The page is named with a leading slash here and without one further down; both must lead to
    // the address urlOf() gives for the plain name.
    help.displayHelpResource("/editing.html");
    ASSERT_TRUE(help.error().isEmpty()) << help.error().toStdString();
    HelpWindow *window = help.getWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->currentUrl(), HelpSystem::urlOf("editing.html"));
    EXPECT_TRUE(window->browser()->toPlainText().contains("Save All"));

    QSignalSpy finished(window, &HelpWindow::searchFinished);
    window->search("perspective");
    // wait() sees only signals that arrive after it is called, so a search that has already
    // finished must be caught by the count first.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    const QList<QHelpSearchResult> results = window->searchResults();
    ASSERT_FALSE(results.isEmpty());
    EXPECT_EQ(results.front().url().fileName(), "workbench.html");

    help.displayHelpResource("index.html");
    EXPECT_EQ(help.getWindow(), window) << "the one help window shows the next page";
    EXPECT_EQ(window->currentUrl(), HelpSystem::urlOf("index.html"));
}

TEST_F(HelpSystemTest, searchesAgainOnAnIndexKeptFromAnEarlierRun)
{
    for (int run = 0; run < 2; ++run) {
        // Both runs use the same working collection, and the first HelpSystem is destroyed before
        // the second is made, so run 1 starts on the files run 0 left.
        HelpSystem help(builtCollection(), dataDir.filePath("help/quillmere.qhc"));
        help.displayHelpResource("index.html");
        HelpWindow *window = help.getWindow();
        ASSERT_NE(window, nullptr);
        QSignalSpy finished(window, &HelpWindow::searchFinished);
        window->search("perspective");
        ASSERT_TRUE(finished.count() > 0 || finished.wait(20000)) << "run " << run;
        EXPECT_FALSE(window->searchResults().isEmpty()) << "run " << run;
    }
}

TEST_F(HelpSystemTest, aMissingCollectionIsReportedAndOpensNoWindow)
{
    auto dialogs = DialogServiceScripted::install();
    HelpSystem help(dataDir.filePath("absent.qch"), dataDir.filePath("help/quillmere.qhc"));
    help.displayHelpResource("index.html");
    EXPECT_EQ(help.getWindow(), nullptr);
    EXPECT_EQ(dialogs->count(DialogServiceScripted::Kind::Error), 1);
}

} // namespace quillmere::platform::test
