/*
 * Plays two user scenarios through menus, dialogs and mouse clicks: one switches the weight unit,
 * the other the date pattern. Both make an entry with newEntry(), change the setting with
 * chooseDisplay(), check the open editor and the views, and repeat the check after restart(). The
 * work for a dialog is handed to the scripted dialog service before the command that opens the
 * dialog. Expected weight texts come from shownFor(), which asks Weight itself.
 */
#include "UserScenarioFixture.h"

#include "model/Weight.h"
#include "platform/ui/dialogs/DateTimeField.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

namespace quillmere::test {
namespace {

// A user changing Window > Preferences > Display with an entry open: the open
// editor, the views and, after a restart, the program show the new choice.
class DisplayScenarioTest : public UserScenarioFixture
{
protected:
    // Window > Preferences, the Display page, the radio of the value in the
    // option's group, OK.
    void chooseDisplay(const char *option, const char *value)
    {
        // The dialog's work has to be set before choose() opens the window. An ASSERT that fails
        // inside the lambda leaves only the lambda, and one in this method leaves only this
        // method, so the calling test goes on.
        dialogs->clear();
        dialogs->finishDialog([option, value](QDialog &window) {
            auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("preferenceTree"));
            ASSERT_NE(tree, nullptr);
            const QList<QTreeWidgetItem *> items
                = tree->findItems(QStringLiteral("Display"), Qt::MatchExactly | Qt::MatchRecursive);
            // Exactly one match is demanded, since a second item named Display would leave open
            // which page the click reaches.
            ASSERT_EQ(items.size(), 1);
            // The click goes to viewport coordinates, so the item has to be scrolled into view
            // before its rectangle is asked for.
            tree->scrollToItem(items.front());
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                tree->visualItemRect(items.front()).center());
            // The group's object name is the option and the radio's is the value. The radio is
            // looked up inside the group, so a button of the same name elsewhere cannot be hit.
            auto *group = window.findChild<QGroupBox *>(QString::fromLatin1(option));
            ASSERT_NE(group, nullptr) << option;
            // A visible group shows that the click on the tree item really brought up the page.
            ASSERT_TRUE(group->isVisible());
            auto *radio = group->findChild<QRadioButton *>(QString::fromLatin1(value));
            ASSERT_NE(radio, nullptr) << value;
            QTest::mouseClick(radio, Qt::LeftButton);
            ASSERT_TRUE(radio->isChecked());
        });
        ASSERT_TRUE(choose({ QStringLiteral("Window"), QStringLiteral("Preferences...") }));
        EXPECT_EQ(dialogs->unanswered(), 0);
        EXPECT_EQ(dialogs->count(Kind::Error), 0);
    }

    // File > New > Entry... dated 14 March 2024; its editor opens.
    void newEntry()
    {
        // The tests find the entry by this date later, as 14.03.2024 or 2024-03-14 depending on
        // the pattern.
        dialogs->clear();
        dialogs->finishDialog([](QDialog &w) {
            w.findChild<platform::DateTimeField *>(QStringLiteral("firstDate"))
                ->setSelection(QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
        });
        ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
            QStringLiteral("Entry...") }));
        ASSERT_NE(activeEditor(), nullptr);
    }

    using Kind = platform::DialogServiceScripted::Kind;
};

// The texts a weight of 1000 g is shown with.
struct Shown
{
    // Index 0 to 2 stands for the widgets weightText1 to weightText3 and weightUnit1 to
    // weightUnit3. In metric the third entry is empty and is not compared.
    QString fields[3];
    QString units[3];
    QString column;
    QString details;
};

// For false, 1000 g give 2, 3 and 4, as 2 x 256 + 3 x 16 + 4 = 564 drams. The column then reads "2
// lb 3 oz 4 dr" and the details show the same in parentheses.
Shown shownFor(bool metric)
{
    const Weight weight(metric, 1000.0);
    const QString large = QString::number(weight.getLargeUnit());
    const QString small = QString::number(weight.getSmallUnit());
    const QString drams = QString::number(weight.getDrams());
    if (metric)
        return { { large, small, QString() }, { QStringLiteral("kg"), QStringLiteral("g"), {} },
            QStringLiteral("%1 kg %2 g").arg(large, small),
            QStringLiteral("(%1 kg %2 g)").arg(large, small) };
    return { { large, small, drams },
        { QStringLiteral("lb"), QStringLiteral("oz"), QStringLiteral("dr") },
        QStringLiteral("%1 lb %2 oz %3 dr").arg(large, small, drams),
        QStringLiteral("(%1 lb %2 oz %3 dr)").arg(large, small, drams) };
}

TEST_F(DisplayScenarioTest, theWeightUnitSwitchesTheOpenEditorTheItemListAndTheDetailsAtOnce)
{
    // What Weight gives for 1000 g in pounds: 564 drams are 2 lb 3 oz 4 dr.
    ASSERT_EQ(shownFor(false).column, QStringLiteral("2 lb 3 oz 4 dr"));
    QTreeView *years = treeOf(AppConstants::VIEW_YEAR_TREE, QStringLiteral("Entries by Year"));
    QTreeView *details = treeOf(AppConstants::VIEW_SELECTION_TRACKING, QStringLiteral("Details"));
    ASSERT_NE(details, nullptr);
    newEntry();
    platform::EditorPart *editor = activeEditor();

    // A measure item of 1 kg, added on the measure items page as a summary.
    showPage(QStringLiteral("Measure Items"));
    dialogs->clear();
    dialogs->finishDialog([](QDialog &w) {
        // The summary choice is made before the next button is pressed, as the weight field is
        // looked up only after that step.
        QTest::mouseClick(w.findChild<QRadioButton *>(QStringLiteral("summaryChoice")), Qt::LeftButton);
        clickButton(w, "nextButton");
        auto *kilograms = w.findChild<QLineEdit *>(QStringLiteral("summaryWeightField1"));
        ASSERT_NE(kilograms, nullptr);
        // The display is still metric here, so a 1 in the first field means one kilogram, the 1000
        // g that shownFor() assumes.
        QTest::keyClicks(kilograms, QStringLiteral("1"));
    });
    QTest::mouseClick(editorWidget<QPushButton>("addItemButton"), Qt::LeftButton);
    EXPECT_EQ(dialogs->unanswered(), 0);
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Save") }));
    EXPECT_FALSE(editor->isDirty());
    // Asks the database itself, so that a clean editor alone does not pass for a saved item.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entry_measure_item")), 1);

    auto *items = editorWidget<QTableView>("entryTable");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->model()->rowCount(), 1);
    // Selects the item, so that the editor's weight fields have something to show.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
        items->visualRect(items->model()->index(0, 0)).center());
    // The entry chosen in its view shows in the details.
    click(years, rowWith(years, QStringLiteral("14.03.2024")));

    // Captures by reference on purpose: after the restart the test assigns new pointers to editor,
    // items and details, and the same lambda checks those.
    const auto expectShown = [&](bool metric) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        const Shown shown = shownFor(metric);
        EXPECT_EQ(activeEditor(), editor) << "the editor stays open";
        for (int part = 0; part < 3; ++part) {
            // Held in a local, because constData() points into the byte array and would dangle if
            // taken from a temporary. Part 0 gives "weightText1".
            const auto field = QStringLiteral("weightText%1").arg(part + 1).toLatin1();
            const auto unit = QStringLiteral("weightUnit%1").arg(part + 1).toLatin1();
            auto *text = editorWidget<QLineEdit>(field.constData());
            auto *label = editorWidget<QLabel>(unit.constData());
            ASSERT_TRUE(text && label);
            // The drams field, part 2, is expected to be visible only in imperial: for metric,
            // both halves of the condition are false. isVisibleTo() asks relative to the editor's
            // container, so it does not depend on whether the window itself is shown.
            EXPECT_EQ(text->isVisibleTo(editor->getContainer()), part < 2 || !metric) << part;
            if (part < 2 || !metric) {
                EXPECT_EQ(text->text(), shown.fields[part]) << part;
                EXPECT_EQ(label->text(), shown.units[part]) << part;
            }
        }
        EXPECT_EQ(items->model()->index(0, 2).data().toString(), shown.column);
        EXPECT_TRUE(rowWith(details, shown.details).isValid())
            << "the details view shows " << shown.details.toStdString();
        EXPECT_FALSE(editor->isDirty()) << "showing another unit is no edit";
    };
    expectShown(true);

    chooseDisplay(AppActivator::PREF_FIRST_TEXT, AppActivator::UNIT_IMPERIAL);
    expectShown(false);
    // Going back to the default has to bring back the metric texts, which shows that the switch
    // works in both directions.
    chooseDisplay(AppActivator::PREF_FIRST_TEXT, AppActivator::UNIT_DEFAULT);
    expectShown(true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM entry_measure_item WHERE first_measure "
                                   "= 1000")),
        1)
        << "the stored grams are untouched";

    // The choice is kept over a restart.
    chooseDisplay(AppActivator::PREF_FIRST_TEXT, AppActivator::UNIT_IMPERIAL);
    // The unit left set is not the default, so finding it afterwards proves that it was stored.
    // Views, editor and table are looked up again, because the earlier pointers belong to the
    // session that ended.
    restart();
    EXPECT_EQ(activator.getFirstPreferenceText(), QString::fromLatin1(AppActivator::UNIT_IMPERIAL));
    years = treeOf(AppConstants::VIEW_YEAR_TREE, QStringLiteral("Entries by Year"));
    details = treeOf(AppConstants::VIEW_SELECTION_TRACKING, QStringLiteral("Details"));
    click(years, rowWith(years, QStringLiteral("14.03.2024")), true);
    ASSERT_NE(activeEditor(), nullptr);
    editor = activeEditor();
    showPage(QStringLiteral("Measure Items"));
    items = editorWidget<QTableView>("entryTable");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->model()->rowCount(), 1);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {},
        items->visualRect(items->model()->index(0, 0)).center());
    // The details follow the latest selection in the window, and the click on the item came after
    // the entry was opened, so the entry is chosen once more before the check.
    click(years, rowWith(years, QStringLiteral("14.03.2024")));
    expectShown(false);
}

TEST_F(DisplayScenarioTest, theDatePatternSwitchesTheYearViewAndTheEntryEditorsTitleAtOnce)
{
    QTreeView *years = treeOf(AppConstants::VIEW_YEAR_TREE, QStringLiteral("Entries by Year"));
    newEntry();
    platform::EditorPart *editor = activeEditor();
    // The default pattern is checked first, so the later texts are known to come from the switch.
    EXPECT_TRUE(editor->getPartName().contains(QStringLiteral("14.03.2024")))
        << editor->getPartName().toStdString();
    EXPECT_TRUE(rowWith(years, QStringLiteral("14.03.2024")).isValid());

    chooseDisplay(AppActivator::PREF_DATE_PATTERN, AppConstants::DATE_PATTERN_ALTERNATIVE);
    EXPECT_EQ(activeEditor(), editor);
    EXPECT_TRUE(editor->getPartName().contains(QStringLiteral("2024-03-14")))
        << editor->getPartName().toStdString();
    EXPECT_TRUE(rowWith(years, QStringLiteral("2024-03-14")).isValid());
    // The old text must be gone as well: the row is relabelled, not joined by a second one.
    EXPECT_FALSE(rowWith(years, QStringLiteral("14.03.2024")).isValid());

    chooseDisplay(AppActivator::PREF_DATE_PATTERN, AppActivator::DATE_PATTERN_DEFAULT);
    EXPECT_TRUE(editor->getPartName().contains(QStringLiteral("14.03.2024")))
        << editor->getPartName().toStdString();
    EXPECT_TRUE(rowWith(years, QStringLiteral("14.03.2024")).isValid());

    chooseDisplay(AppActivator::PREF_DATE_PATTERN, AppConstants::DATE_PATTERN_ALTERNATIVE);
    // Restarts with the alternative pattern set, since the default would show up even if nothing
    // had been stored.
    restart();
    years = treeOf(AppConstants::VIEW_YEAR_TREE, QStringLiteral("Entries by Year"));
    const QModelIndex row = rowWith(years, QStringLiteral("2024-03-14"));
    ASSERT_TRUE(row.isValid()) << "the pattern is kept";
    // The editor opened here is built after the restart, so its title shows that the stored
    // pattern is used from the start, not only on a change.
    click(years, row, true);
    ASSERT_NE(activeEditor(), nullptr);
    EXPECT_TRUE(activeEditor()->getPartName().contains(QStringLiteral("2024-03-14")))
        << activeEditor()->getPartName().toStdString();
}

} // namespace
} // namespace quillmere::test
