#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/wizards/Wizard.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "platform/ui/wizards/WizardPage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace quillmere::platform;

static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A page with one field; complete when the field is not empty.
class FieldPage : public WizardPage
{
public:
    explicit FieldPage(const QString &name)
        : WizardPage(name, name + " title")
    {
        setPageComplete(false);
    }

    void createControl(QWidget *parent) override
    {
        auto *control = new QWidget(parent);
        auto *layout = new QVBoxLayout(control);
        field = new QLineEdit(control);
        field->setObjectName(getName() + "Field");
        layout->addWidget(field);
        connect(field, &QLineEdit::textChanged, this,
            [this](const QString &text) { setPageComplete(!text.isEmpty()); });
        setControl(control);
    }

    QLineEdit *field = nullptr;
};

class TwoPageWizard : public Wizard
{
public:
    void addPages() override
    {
        first = new FieldPage("first");
        second = new FieldPage("second");
        addPage(first);
        addPage(second);
    }

    bool performFinish() override
    {
        ++finishCalls;
        if (failWith)
            throw std::runtime_error(failWith);
        if (refuse)
            return false;
        result = first->field->text() + "/" + second->field->text();
        return true;
    }

    void dispose() override
    {
        ++disposeCalls;
        Wizard::dispose();
    }

    FieldPage *first = nullptr;
    FieldPage *second = nullptr;
    const char *failWith = nullptr;
    bool refuse = false;
    int finishCalls = 0;
    int disposeCalls = 0;
    QString result;
};

class WizardDialogTest : public ::testing::Test
{
protected:
    WizardDialogTest()
        : dialog(nullptr, &wizard)
    {
        dialog.create();
        dialog.getShell()->show();
    }

    QPushButton *button(int id) const { return dialog.getButton(id); }
    void click(int id) const { QTest::mouseClick(button(id), Qt::LeftButton); }

    TwoPageWizard wizard;
    WizardDialog dialog;
};

TEST_F(WizardDialogTest, FinishIsEnabledOnlyWhenEveryPageIsComplete)
{
    // Every page's controls exist as soon as the dialog is open.
    ASSERT_NE(wizard.second->field, nullptr);
    EXPECT_EQ(dialog.getCurrentPage(), wizard.first);
    EXPECT_EQ(dialog.getTitle(), "first title");
    EXPECT_FALSE(button(Dialog::BACK_ID)->isEnabled());
    EXPECT_FALSE(button(Dialog::NEXT_ID)->isEnabled());
    EXPECT_FALSE(button(Dialog::FINISH_ID)->isEnabled());

    QTest::keyClicks(wizard.first->field, "apple");
    EXPECT_TRUE(button(Dialog::NEXT_ID)->isEnabled());
    EXPECT_FALSE(button(Dialog::FINISH_ID)->isEnabled());

    click(Dialog::NEXT_ID);
    EXPECT_EQ(dialog.getCurrentPage(), wizard.second);
    EXPECT_TRUE(button(Dialog::BACK_ID)->isEnabled());
    EXPECT_FALSE(button(Dialog::NEXT_ID)->isEnabled());
    EXPECT_FALSE(button(Dialog::FINISH_ID)->isEnabled());
    QTest::keyClicks(wizard.second->field, "pear");
    EXPECT_TRUE(button(Dialog::FINISH_ID)->isEnabled());

    // Back keeps what was typed; clearing the first page disables Finish again.
    click(Dialog::BACK_ID);
    EXPECT_EQ(wizard.first->field->text(), "apple");
    wizard.first->field->clear();
    EXPECT_FALSE(button(Dialog::FINISH_ID)->isEnabled());
}

TEST_F(WizardDialogTest, AFailingFinishKeepsTheDialogOpenWithTheInput)
{
    QTest::keyClicks(wizard.first->field, "apple");
    click(Dialog::NEXT_ID);
    QTest::keyClicks(wizard.second->field, "pear");

    wizard.failWith = "disk full";
    click(Dialog::FINISH_ID);
    EXPECT_TRUE(dialog.getShell()->isVisible());
    EXPECT_TRUE(dialog.getErrorMessage().value_or("").contains("disk full"));
    EXPECT_EQ(wizard.second->field->text(), "pear");
    EXPECT_EQ(wizard.disposeCalls, 0);

    wizard.failWith = nullptr;
    wizard.refuse = true;
    click(Dialog::FINISH_ID);
    EXPECT_TRUE(dialog.getShell()->isVisible());

    wizard.refuse = false;
    click(Dialog::FINISH_ID);
    EXPECT_EQ(wizard.finishCalls, 3);
    EXPECT_FALSE(dialog.getShell()->isVisible());
    EXPECT_EQ(dialog.getReturnCode(), Dialog::OK);
    EXPECT_EQ(wizard.result, "apple/pear");
    EXPECT_EQ(wizard.disposeCalls, 1);
}

TEST_F(WizardDialogTest, CancelAndClosingTheWindowEndWithCancel)
{
    QTest::keyClicks(wizard.first->field, "apple");
    dialog.getShell()->close();
    EXPECT_FALSE(dialog.getShell()->isVisible());
    EXPECT_EQ(dialog.getReturnCode(), Dialog::CANCEL);
    EXPECT_EQ(wizard.finishCalls, 0);
}

TEST_F(WizardDialogTest, EnterGoesOnAndFinishesAndEscapeCancels)
{
    QTest::keyClicks(wizard.first->field, "apple");
    QTest::keyClick(wizard.first->field, Qt::Key_Return);
    ASSERT_EQ(dialog.getCurrentPage(), wizard.second);
    // Nothing to press while the page is incomplete.
    QTest::keyClick(wizard.second->field, Qt::Key_Return);
    EXPECT_EQ(wizard.finishCalls, 0);
    QTest::keyClicks(wizard.second->field, "pear");
    QTest::keyClick(wizard.second->field, Qt::Key_Return);
    EXPECT_EQ(wizard.result, "apple/pear");
    EXPECT_EQ(dialog.getReturnCode(), Dialog::OK);
    EXPECT_FALSE(dialog.getShell()->isVisible());

    TwoPageWizard other;
    WizardDialog escaped(nullptr, &other);
    escaped.create();
    escaped.getShell()->show();
    QTest::keyClicks(other.first->field, "apple");
    QTest::keyClick(other.first->field, Qt::Key_Escape);
    EXPECT_FALSE(escaped.getShell()->isVisible());
    EXPECT_EQ(escaped.getReturnCode(), Dialog::CANCEL);
    EXPECT_EQ(other.finishCalls, 0);
}

// A wizard whose one page holds the given number of fields.
class FieldsWizard : public Wizard
{
public:
    explicit FieldsWizard(int fields)
        : fields(fields)
    { }
    void addPages() override { addPage(new RowsPage(fields)); }
    bool performFinish() override { return true; }

private:
    class RowsPage : public WizardPage
    {
    public:
        explicit RowsPage(int fields)
            : WizardPage("rows", "rows")
            , fields(fields)
        { }
        void createControl(QWidget *parent) override
        {
            auto *control = new QWidget(parent);
            auto *layout = new QVBoxLayout(control);
            for (int i = 0; i < fields; ++i)
                layout->addWidget(new QLineEdit(control));
            setControl(control);
        }
        int fields;
    };
    int fields;
};

TEST(WizardDialogSize, FollowsThePagesWithAMinimum)
{
    const auto service = DialogServiceScripted::install();
    service->setScreenBounds({ 0, 0, 1600, 1000 });
    struct Case
    {
        const char *name;
        int fields;
    };
    for (const Case &c : { Case { "one field", 1 }, Case { "twenty fields", 20 } }) {
        SCOPED_TRACE(c.name);
        FieldsWizard wizard(c.fields);
        WizardDialog dialog(nullptr, &wizard);
        dialog.create();
        QDialog *shell = dialog.getShell();
        shell->show();
        const QSize wanted = shell->sizeHint();
        EXPECT_EQ(shell->size(), wanted.expandedTo(WizardDialog::MINIMUM_SIZE));
        QWidget *page = wizard.getPages().front()->getControl();
        EXPECT_GE(page->height(), page->sizeHint().height()) << "the page is not clipped";
        EXPECT_GE(page->width(), page->sizeHint().width()) << "the page is not clipped";
    }
    FieldsWizard shortWizard(1);
    WizardDialog shortDialog(nullptr, &shortWizard);
    shortDialog.create();
    EXPECT_LT(shortDialog.getShell()->height(), 400) << "no large empty window";
    DialogService::setInstance(nullptr);
}

// What a listener does: opens the wizard by itself and keeps what a finish produced.
QString openTwoPageWizard()
{
    TwoPageWizard wizard;
    WizardDialog dialog(nullptr, &wizard);
    if (dialog.open() != Dialog::OK)
        return "(cancelled)";
    return wizard.result;
}

void type(QDialog &window, const char *field, const char *text)
{
    QTest::keyClicks(window.findChild<QLineEdit *>(field), text);
}

void clickButton(QDialog &window, const char *name)
{
    QTest::mouseClick(window.findChild<QPushButton *>(name), Qt::LeftButton);
}

struct ScriptedRun
{
    const char *name;
    std::function<void(DialogServiceScripted &)> script;
    const char *result;
    int unanswered;
};

class ScriptedWizardRun : public ::testing::TestWithParam<ScriptedRun>
{
protected:
    ~ScriptedWizardRun() override { DialogService::setInstance(nullptr); }
};

TEST_P(ScriptedWizardRun, RunsToItsEndWithoutAModalLoop)
{
    auto service = DialogServiceScripted::install();
    GetParam().script(*service);
    EXPECT_EQ(openTwoPageWizard(), GetParam().result);
    EXPECT_EQ(service->count(DialogServiceScripted::Kind::Dialog), 1);
    EXPECT_EQ(service->unanswered(), GetParam().unanswered);
    EXPECT_TRUE(service->scriptUsedUp());
}

const auto fillBothPages = [](QDialog &window) {
    type(window, "firstField", "apple");
    clickButton(window, "nextButton");
    type(window, "secondField", "pear");
};

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedWizardRun,
    ::testing::Values(
        ScriptedRun { "Finished", [](DialogServiceScripted &s) { s.finishDialog(fillBothPages); },
            "apple/pear", 0 },
        ScriptedRun { "Cancelled", [](DialogServiceScripted &s) { s.cancelDialog(fillBothPages); },
            "(cancelled)", 0 },
        // Finish stays disabled while the second page is empty.
        ScriptedRun { "FinishNotPossible",
            [](DialogServiceScripted &s) {
                s.finishDialog([](QDialog &window) { type(window, "firstField", "apple"); });
            },
            "(cancelled)", 1 },
        ScriptedRun { "Unscripted", [](DialogServiceScripted &) {}, "(cancelled)", 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
