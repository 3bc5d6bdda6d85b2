/*
 * Tests dialogs without a user: a scripted service takes prepared answers in advance, installs
 * itself as the shared DialogService and records each call. Code under test asks the shared
 * instance as usual, so the answers have to be queued before the dialog is run. The input dialog
 * is also driven directly through its widgets, and the Qt service is checked for the addresses it
 * refuses to open.
 */
#include "platform/ui/dialogs/DialogServiceQt.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/dialogs/InputDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace quillmere::platform;

// Lets Google Test print a QString readably. It has to stand in the global namespace, where
// QString lives, to be found by argument-dependent lookup.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Refuses an empty name and one with a slash.
std::optional<QString> nameProblem(const QString &text)
{
    // A returned text is the reason shown to the user; nullopt means that the name is accepted.
    if (text.isEmpty())
        return QString("A name is needed.");
    if (text.contains('/'))
        return QString("A name has no slash.");
    return std::nullopt;
}

// Installs the scripted service for the length of one test and removes it in the destructor, so
// that no later test gets answers or counts from this one.
class ScriptedServiceTest : public ::testing::Test
{
protected:
    ~ScriptedServiceTest() override { DialogService::setInstance(nullptr); }

    std::shared_ptr<DialogServiceScripted> service = DialogServiceScripted::install();
};

struct TextAnswer
{
    const char *name;
    // Without a value the user cancels; an empty string is an answer like any other and goes to
    // the validator.
    std::optional<QString> typed;
    std::optional<QString> result;
    int unanswered;
};

class AskText : public ScriptedServiceTest, public ::testing::WithParamInterface<TextAnswer>
{
};

TEST_P(AskText, ReturnsOnlyWhatTheValidatorAccepts)
{
    service->answerText(GetParam().typed);
    EXPECT_EQ(DialogService::instance().askText(nullptr, "Rename", "New name:", "old", nameProblem),
        GetParam().result);
    EXPECT_EQ(service->count(DialogServiceScripted::Kind::Text), 1);
    EXPECT_EQ(service->unanswered(), GetParam().unanswered);
}

// Refusal and cancelling both give no result, and the last number tells them apart: "a/b" fails
// the validator and leaves the question unanswered, while cancelling is a proper answer.
INSTANTIATE_TEST_SUITE_P(Answers, AskText,
    ::testing::Values(TextAnswer { "Accepted", QString("pear"), QString("pear"), 0 },
        TextAnswer { "Refused", QString("a/b"), std::nullopt, 1 },
        TextAnswer { "RefusedEmpty", QString(""), std::nullopt, 1 },
        TextAnswer { "Cancelled", std::nullopt, std::nullopt, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InputDialogTest, ShowsTheReasonAndDisablesOkWhileRefused)
{
    // The initial text is already invalid, so the check has to run when the dialog is created and
    // not only after an edit.
    InputDialog dialog(nullptr, "Rename", "New name:", "a/b", nameProblem);
    dialog.create();
    // A label counts as visible only while its window is shown, so the checks on the error need
    // this.
    dialog.getShell()->show();
    QPushButton *ok = dialog.getButton(Dialog::OK_ID);
    auto *error = dialog.getShell()->findChild<QLabel *>("inputError");
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(error->text(), "A name has no slash.");
    EXPECT_TRUE(error->isVisible());

    dialog.getText()->setText("pear");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(error->isVisible());
    // Return acts as OK here; the value has to be readable after the window has closed.
    QTest::keyClick(dialog.getText(), Qt::Key_Return);
    EXPECT_FALSE(dialog.getShell()->isVisible());
    EXPECT_EQ(dialog.getReturnCode(), Dialog::OK);
    EXPECT_EQ(dialog.getValue(), "pear");
}

TEST_F(ScriptedServiceTest, RunsAPlainQtDialogThroughItsButtonBox)
{
    QDialog window;
    window.setWindowTitle("Plain");
    auto *layout = new QVBoxLayout(&window);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    layout->addWidget(buttons);
    // Counts the button box's own signal: a service that called accept() on the window directly
    // would leave this at 0.
    int accepted = 0;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, [&]() {
        ++accepted;
        window.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);

    service->finishDialog();
    EXPECT_EQ(DialogService::instance().run(window), QDialog::Accepted);
    EXPECT_EQ(accepted, 1);
    service->cancelDialog();
    EXPECT_EQ(DialogService::instance().run(window), QDialog::Rejected);
    // No answer is left for the third run. It ends as rejected instead of waiting for a user, and
    // is counted as unanswered.
    EXPECT_EQ(DialogService::instance().run(window), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(service->calls().front().title, "Plain");
    EXPECT_EQ(service->unanswered(), 1);
}

TEST(DialogServiceQtTest, OpensNoAddressButAWebAddress)
{
    // Not installed as the shared instance. Only refused addresses are tried, so the test opens no
    // browser.
    DialogServiceQt service;
    for (const char *address :
        { "file:///etc/passwd", "javascript:alert(1)", "", "smb://host/share", "not an address" })
        EXPECT_FALSE(service.openUrl(QUrl(address))) << address;
}

} // namespace
