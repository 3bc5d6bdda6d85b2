/*
 * Drives the date and time field, the text length limit and the dialog base classes with simulated
 * keys and clicks. The field keeps a full date and time or nothing, whatever part its pattern
 * shows, and its signal reports changes by the user but not those made by setSelection. For
 * dialogs the tests follow the return code through OK, Cancel and closing the window, including an
 * open() that blocks without being modal.
 */
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/dialogs/MultiLineTextLimit.h"
#include "platform/ui/dialogs/TitleAreaDialog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillmere::platform;

// Prints a QString in failure messages. Google Test finds it through the argument's namespace, so
// it stays outside the unnamed one.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct RoundTrip
{
    const char *name;
    DateTimeField::Kind kind;
    const char *pattern;
    // Holds parts that the pattern does not show, to prove that they are kept.
    QDateTime value;
    const char *shown;
};

class DateTimeFieldRoundTrip : public ::testing::TestWithParam<RoundTrip>
{
};

TEST_P(DateTimeFieldRoundTrip, KeepsTheWholeValueAndTheEmptyState)
{
    const RoundTrip &row = GetParam();
    DateTimeField field(row.kind);
    field.setPattern(QString::fromLatin1(row.pattern));
    field.setNullText("<none>");
    QSignalSpy changed(&field, &DateTimeField::selectionChanged);

    EXPECT_TRUE(field.isEmpty());
    EXPECT_EQ(field.text(), "<none>");

    field.setSelection(row.value);
    // The date row shows only "29.02.2024", yet 13:45:10.250 has to come back with it.
    EXPECT_EQ(field.getSelection(), row.value);
    EXPECT_EQ(field.text(), QString::fromLatin1(row.shown));

    field.setSelection(std::nullopt);
    EXPECT_EQ(field.getSelection(), std::nullopt);
    EXPECT_EQ(field.text(), "<none>");
    EXPECT_EQ(changed.count(), 0) << "programmatic changes are not the user's";
}

// Midnight must appear as "00:00" and not as an empty field, and 23:59:59.999 is cut to "23:59",
// not rounded up.
INSTANTIATE_TEST_SUITE_P(Kinds, DateTimeFieldRoundTrip,
    ::testing::Values(RoundTrip { "Date", DateTimeField::Kind::Date, "dd.MM.yyyy",
                          QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10, 250)), "29.02.2024" },
        RoundTrip { "TimeAtMidnight", DateTimeField::Kind::Time, "HH:mm",
            QDateTime(QDate(1999, 12, 31), QTime(0, 0)), "00:00" },
        RoundTrip { "DateTime", DateTimeField::Kind::DateTime, "yyyy-MM-dd HH:mm",
            QDateTime(QDate(1970, 1, 1), QTime(23, 59, 59, 999)), "1970-01-01 23:59" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateTimeFieldTest, UserEditsChangeOnlyTheShownPartAndDeleteEmpties)
{
    DateTimeField field(DateTimeField::Kind::Time);
    field.setPattern("HH:mm");
    const QDateTime value(QDate(2020, 5, 17), QTime(9, 30, 15));
    field.setSelection(value);
    QSignalSpy changed(&field, &DateTimeField::selectionChanged);

    // The step applies to the current section, so Up turns 9:30:15 into 10:30:15. The hidden date
    // and seconds stay as they were.
    field.setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(&field, Qt::Key_Up);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(field.getSelection(), QDateTime(QDate(2020, 5, 17), QTime(10, 30, 15)));

    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_TRUE(field.isEmpty());
    EXPECT_EQ(changed.count(), 2);

    // Stepping an empty field starts from now instead of the empty mark.
    QTest::keyClick(&field, Qt::Key_Up);
    ASSERT_TRUE(field.getSelection().has_value());
    // Only the date is compared, as the time of day differs from run to run.
    EXPECT_EQ(field.getSelection()->date(), QDate::currentDate());
    EXPECT_EQ(changed.count(), 3);
}

TEST(DateTimeFieldTest, TheCalendarOfAnEmptyFieldOpensOnTodayAndAPickedDayKeepsTheTime)
{
    QWidget window;
    // The window owns the field and deletes it.
    auto *field = new DateTimeField(DateTimeField::Kind::DateTime, &window);
    window.show();
    QSignalSpy changed(field, &DateTimeField::selectionChanged);
    QTest::keyClick(field, Qt::Key_F4);
    QCalendarWidget *calendar = field->calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    EXPECT_TRUE(field->isEmpty()) << "opening the calendar enters nothing";
    EXPECT_EQ(changed.count(), 0);
    // Closed again so that the next F4 opens the calendar anew instead of meeting an open one.
    calendar->close();

    field->setSelection(QDateTime(QDate(2020, 5, 17), QTime(9, 30)));
    QTest::keyClick(field, Qt::Key_F4);
    // The same calendar widget serves both openings, and now starts on the day of the field's
    // value.
    EXPECT_EQ(calendar->selectedDate(), QDate(2020, 5, 17));
    // Sends the calendar's signal directly, which spares the test from finding the day's place on
    // screen.
    emit calendar->clicked(QDate(2021, 1, 2));
    EXPECT_EQ(field->getSelection(), QDateTime(QDate(2021, 1, 2), QTime(9, 30)));
    // Only the picked day counts; setSelection and the two openings added nothing.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(DateTimeField(DateTimeField::Kind::Time).calendarPopup(), false);
}

TEST(MultiLineTextLimitTest, CutsTypedAndSetTextToTheLimit)
{
    QPlainTextEdit field;
    MultiLineTextLimit::apply(&field, 5);
    field.setPlainText("abcdefgh");
    EXPECT_EQ(field.toPlainText(), "abcde");

    // Typing into the middle of a full field changes nothing.
    QTextCursor cursor = field.textCursor();
    // Puts the cursor after "ab". Merely cutting the end would give "abXYc", so the result below
    // shows that the new characters are refused and the existing text is kept.
    cursor.setPosition(2);
    field.setTextCursor(cursor);
    QTest::keyClicks(&field, "XY");
    EXPECT_EQ(field.toPlainText(), "abcde");

    field.setPlainText("ab");
    // Setting the text leaves the cursor at the start, so it has to be moved before typing.
    field.moveCursor(QTextCursor::End);
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClicks(&field, "cdef");
    // The line break counts as one character: 2 + 1 + 2 = 5, so "e" and "f" no longer fit.
    EXPECT_EQ(field.toPlainText(), "ab\ncd");
}

TEST(TitleAreaDialogTest, ErrorMessageReplacesTheMessageUntilCleared)
{
    TitleAreaDialog dialog(nullptr);
    dialog.create();
    dialog.setTitle("Name");
    dialog.setMessage("Enter a name");
    EXPECT_EQ(dialog.getShownMessage(), "Enter a name");
    dialog.setErrorMessage(QString("Too long"));
    EXPECT_EQ(dialog.getShownMessage(), "Too long");
    dialog.getButton(Dialog::OK_ID)->setEnabled(false);
    // Clearing the error brings back the ordinary message, which was only covered and not
    // replaced.
    dialog.setErrorMessage(std::nullopt);
    EXPECT_EQ(dialog.getShownMessage(), "Enter a name");

    // OK closes with OK, closing the window counts as Cancel.
    dialog.getShell()->show();
    // OK was disabled above, and a click on a disabled button would do nothing.
    dialog.getButton(Dialog::OK_ID)->setEnabled(true);
    QTest::mouseClick(dialog.getButton(Dialog::OK_ID), Qt::LeftButton);
    EXPECT_EQ(dialog.getReturnCode(), Dialog::OK);
    EXPECT_FALSE(dialog.getShell()->isVisible());
    // Shows the same window a second time; closing it has to overwrite the earlier OK result.
    dialog.getShell()->show();
    dialog.getShell()->close();
    EXPECT_EQ(dialog.getReturnCode(), Dialog::CANCEL);
}

// A dialog that leaves other windows usable, as a picture viewer does.
class ModelessDialog : public Dialog
{
public:
    using Dialog::Dialog;

protected:
    void configureShell(QDialog *shell) override { shell->setModal(false); }
};

TEST(DialogTest, OpenBlocksUntilClosedAlsoWhenNotModal)
{
    ModelessDialog dialog(nullptr);
    // Starts as true so that the test fails if the timer's function does not run.
    bool wasModal = true;
    // Has to be scheduled before open(), which does not return until the dialog is closed. The
    // timer fires in the event loop that open() runs, when the window and its buttons exist, and
    // the click on Cancel ends the wait.
    QTimer::singleShot(0, [&]() {
        wasModal = dialog.getShell()->isModal() || QApplication::activeModalWidget() != nullptr;
        QTest::mouseClick(dialog.getButton(Dialog::CANCEL_ID), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.open(), Dialog::CANCEL);
    EXPECT_FALSE(wasModal);
}

} // namespace
