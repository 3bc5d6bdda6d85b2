/*
 * Tests the name entry dialog alone, then the handler that switches the database to the entered
 * name. Dialog steps and answers are queued before the code that opens a dialog, and the checks
 * follow once it has returned. The handler tests add a workbench with one open editor to the
 * shared fixture and count reload events, so a refused or cancelled switch shows as an unchanged
 * name, an unchanged settings file and a count of zero.
 */
#include "HandlerFixture.h"

#include "core/SettingsFile.h"
#include "model/AppConstants.h"
#include "platform/ui/workbench/TestWorkbench.h"
#include "workbench/EntryTitleAreaDialog.h"
#include "workbench/NameEntryHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;
using platform::DialogServiceScripted;

// Types the text into the name field of a running name entry dialog.
DialogServiceScripted::DialogStep typeName(const QString &text)
{
    // The text is captured by value because the step runs after typeName() has returned. The
    // assertion leaves only this step, so a missing field fails the test without a null pointer
    // being used.
    return [text](QDialog &window) {
        auto *field
            = window.findChild<QLineEdit *>(QLatin1String(EntryTitleAreaDialog::FIELD_NAME));
        ASSERT_NE(field, nullptr);
        field->setText(text);
    };
}

// One typed text with the outcome expected of the dialog. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct EntryCase
{
    const char *name;
    QString typed;
    bool accepted;
    QString result;
};

// The limits apply to the trimmed text. In the last case 2 blanks, 30 letters and 1 blank make 33
// typed characters, of which 30 remain, so it is accepted; 31 letters without blanks are refused.
// Blanks alone trim to nothing and count as empty.
const EntryCase ENTRY_CASES[] = {
    { "OneCharacter", QStringLiteral("a"), true, QStringLiteral("a") },
    { "ThirtyCharacters", QString(30, QLatin1Char('b')), true, QString(30, QLatin1Char('b')) },
    { "ThirtyOneCharacters", QString(31, QLatin1Char('c')), false, {} },
    { "Empty", QString(), false, {} },
    { "BlanksOnly", QStringLiteral("   \t"), false, {} },
    { "TrimmedBeforeCounting",
        QStringLiteral("  ") + QString(30, QLatin1Char('d')) + QStringLiteral(" "), true,
        QString(30, QLatin1Char('d')) },
};

class EntryTitleAreaDialogTest : public ::testing::TestWithParam<EntryCase>
{
protected:
    void SetUp() override { dialogs = DialogServiceScripted::install(); }
    void TearDown() override { platform::DialogService::setInstance(nullptr); }
    std::shared_ptr<DialogServiceScripted> dialogs;
};

TEST_P(EntryTitleAreaDialogTest, AcceptsOneToThirtyCharactersAfterTrimming)
{
    const EntryCase &c = GetParam();
    bool okEnabled = false;
    QSize size;
    // Size and button state are read while the window is open and checked after open() has
    // returned. Capturing by reference works because the step runs within this function.
    dialogs->finishDialog([&](QDialog &window) {
        typeName(c.typed)(window);
        size = window.size();
        // OK is recognised as the default button. If no button were the default, okEnabled would
        // stay false and the accepted cases would fail.
        for (auto *button : window.findChildren<QPushButton *>())
            if (button->isDefault())
                okEnabled = button->isEnabled();
    });
    EntryTitleAreaDialog dialog(QPixmap(), QStringLiteral("current"), nullptr);

    const int code = dialog.open();

    EXPECT_EQ(size, QSize(450, 300));
    EXPECT_EQ(okEnabled, c.accepted);
    EXPECT_EQ(code, c.accepted ? platform::Dialog::OK : platform::Dialog::CANCEL);
    // A refused name must give an empty result, not the text "current" handed to the constructor.
    EXPECT_EQ(dialog.getResult(), c.result);
    EXPECT_EQ(dialog.getErrorMessage().has_value(), !c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Names, EntryTitleAreaDialogTest, ::testing::ValuesIn(ENTRY_CASES),
    [](const auto &info) { return std::string(info.param.name); });

// The handler in a running workbench with one open editor.
class NameEntryHandlerTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        // The activator must run first, since the event subscription and the current name below
        // come from it.
        HandlerFixture::SetUp();
        workbench = std::make_unique<platform::Workbench>(
            std::make_unique<platform::test::TestAdvisor>(hooks),
            dataDir.filePath(QStringLiteral("workbench")));
        workbench->start();
        editor = static_cast<platform::test::TestEditor *>(
            page()->openEditor(std::make_shared<platform::test::TestInput>(QStringLiteral("open")),
                platform::test::EDITOR));
        // The name is read inside the callback, not after the command, to prove that the switch
        // was already complete when the event went out. A listener that reloads at that moment
        // then sees the new database.
        reloads = activator.getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_MODEL_RELOAD), [this](const platform::Event &event) {
                ++reloadEvents;
                reloadedName = activator.getDatabaseName();
                EXPECT_TRUE(event.properties.isEmpty());
            });
        current = activator.getDatabaseName();
    }
    void TearDown() override
    {
        // The reverse of setup: the workbench goes while the activator still runs. Objects handed
        // to deleteLater() would otherwise wait for an event loop that these tests do not run, so
        // they are deleted here, before the activator stops.
        workbench.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        HandlerFixture::TearDown();
    }

    platform::WorkbenchPage *page() const
    {
        return workbench->getActiveWorkbenchWindow()->getActivePage();
    }

    // `answers` scripts what the handler asks after the dialog.
    void enterName(const QString &name, const std::function<void()> &answers = {})
    {
        // The name step is queued first and the extra answers behind it, in the order in which the
        // handler asks. Both must be in place before execute(), which opens the dialog.
        dialogs->finishDialog(typeName(name));
        if (answers)
            answers();
        platform::EvaluationContext context;
        context.activeWindow = workbench->getActiveWorkbenchWindow();
        NameEntryHandler().execute({ QStringLiteral("test.nameEntry"), {}, context });
    }

    // The current database and the views' state are untouched.
    void expectUnchanged()
    {
        // Checks both the name in memory and the one stored in the settings file, because a
        // half-finished switch could change just one of them.
        EXPECT_EQ(activator.getDatabaseName(), current);
        EXPECT_EQ(SettingsFile(dataDir.path()).getValue(), current);
        EXPECT_EQ(reloadEvents, 0);
    }

    platform::test::HookLog hooks;
    std::unique_ptr<platform::Workbench> workbench;
    platform::test::TestEditor *editor = nullptr;
    platform::EventSubscription reloads;
    int reloadEvents = 0;
    QString reloadedName;
    QString current;
};

TEST_F(NameEntryHandlerTest, ANewNameOpensThatDatabaseAndSendsOneReload)
{
    const QString before = current;

    // The outer blanks are trimmed and the inner one becomes a hyphen: " my data " gives
    // "my-data".
    enterName(QStringLiteral(" my data "));

    const QString name = QStringLiteral("my-data");
    EXPECT_EQ(activator.getDatabaseName(), name);
    EXPECT_EQ(SettingsFile(dataDir.path()).getValue(), name);
    // A database lives in a directory of its own name, here my-data/my-data plus the suffix.
    EXPECT_TRUE(QFileInfo::exists(dataDir.filePath(
        name + QLatin1Char('/') + name + QLatin1String(ResultRowReader::DATABASE_SUFFIX))));
    EXPECT_EQ(reloadEvents, 1);
    EXPECT_EQ(reloadedName, name);
    EXPECT_TRUE(page()->getEditors().empty());

    // Back to the first one: it opens again, it is not created anew.
    enterName(before);
    // The counter runs through the whole test, so the second switch brings it to 2.
    EXPECT_EQ(activator.getDatabaseName(), before);
    EXPECT_EQ(reloadEvents, 2);
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
}

TEST_F(NameEntryHandlerTest, TheCurrentNameClosesNothingAndSendsNothing)
{
    enterName(current);

    expectUnchanged();
    EXPECT_EQ(page()->getEditors().size(), 1U);
    EXPECT_EQ(dialogs->calls().size(), 1U);
}

TEST_F(NameEntryHandlerTest, ANameWithAnUnderscoreIsRefused)
{
    // Seven characters are within the dialog's length limits, so length is not the reason for the
    // refusal. Unlike a blank, an underscore is not replaced; the name is reported as an error and
    // no directory is created.
    enterName(QStringLiteral("my_data"));

    expectUnchanged();
    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_EQ(page()->getEditors().size(), 1U);
    EXPECT_FALSE(QFileInfo::exists(dataDir.filePath(QStringLiteral("my_data"))));
}

TEST_F(NameEntryHandlerTest, CancellingTheSaveOfADirtyEditorKeepsTheCurrentDatabase)
{
    // A dirty editor makes the handler ask before it closes anything; Cancel at that point must
    // drop the whole switch, with the editor left open.
    editor->setDirty(true);

    enterName(QStringLiteral("other"),
        [this] { dialogs->answer(platform::DialogService::Answer::Cancel); });

    expectUnchanged();
    EXPECT_EQ(dialogs->count(Kind::QuestionWithCancel), 1);
    EXPECT_EQ(page()->getEditors().size(), 1U);
}

TEST_F(NameEntryHandlerTest, ADatabaseThatCannotBeOpenedIsReportedAndTheCurrentOneStays)
{
    const QString broken = QStringLiteral("broken");
    ASSERT_TRUE(QDir().mkpath(dataDir.filePath(broken)));
    // The file sits exactly where the handler looks for a database of this name. Its 4096 bytes of
    // 'x' lack the SQLite header, so it exists but cannot be read as a database.
    QFile file(dataDir.filePath(
        broken + QLatin1Char('/') + broken + QLatin1String(ResultRowReader::DATABASE_SUFFIX)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    // Kept to show that the same registry object stays in use, not an equal one built again after
    // the failure.
    const auto registryBefore = activator.getRecordRegistry();

    enterName(broken);

    expectUnchanged();
    EXPECT_EQ(activator.getRecordRegistry(), registryBefore);
    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_TRUE(dialogs->calls().back().message.contains(broken));
    // The current database still answers.
    EXPECT_FALSE(rowCounts().empty());
}

} // namespace
} // namespace quillmere::test
