/*
 * Drives the whole program through its menus, trees, wizards and editors, and checks what the user
 * sees against what the database holds. A table of cases takes each kind of new record through one
 * shared life cycle; the other tests follow single stories such as switching databases, backing
 * up, loading a picture or searching the help. Dialogs are answered from a script in the fixture,
 * so an answer has to be queued before the menu entry or button that opens the dialog is used.
 * Many tests restart the program on the same data directory to tell what was stored from what was
 * only shown. Pointers to trees and editors belong to one run of the workbench and are fetched
 * again after a restart.
 */
#include "UserScenarioFixture.h"

#include "core/RecordRegistry.h"
#include "editors/ValueListKind.h"
#include "model/FlaggedLookupA.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/help/HelpSystem.h"
#include "platform/ui/help/HelpWindow.h"
#include "platform/ui/workbench/EditorRegistry.h"
#include "workbench/EntryTitleAreaDialog.h"

#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;
using Answer = platform::DialogService::Answer;
using Fill = std::function<void(QDialog &)>;

// Adds the keys to whatever the field already holds, without selecting it first, so it suits the
// fields of a wizard that has just opened; retype() is the one that replaces text. The assertion
// leaves only this function, and the calling script carries on.
void typeInto(QDialog &window, const char *name, const QString &text)
{
    auto *field = window.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    QTest::keyClicks(field, text);
}

// What a user changes in a new record's editor: a text field typed over (or a
// time field stepped up, without a text) on one page, and a child added on a
// page through its Add button and wizard.
struct EditorEdit
{
    // Title of the editor tab that holds the field. It must equal the tab's text exactly, because
    // showPage() compares whole titles.
    QString fieldPage;
    const char *field;
    // An empty text selects the other way of editing: the field gets the Up key instead of typed
    // characters, and the test takes the resulting value from the field itself.
    QString text;
    // Whether the record's row in its view shows the typed text.
    bool listed;
    // Stays empty for kinds without children; it is read only when childTable is set.
    QString childPage;
    const char *addButton;
    // May be empty, as for the profile list, where the child's dialog is finished just as it
    // opened.
    Fill addChild;
    // Object name of the table that lists the children. A null pointer here is what makes the test
    // skip the whole child step, whatever the other child fields hold.
    const char *childTable;
};

// One kind of record and all that the life cycle test needs to know of it. The cases are filled in
// by position, so a new field or a changed order here has to be followed in every row of
// kindCases().
struct KindCase
{
    // The entry's text under File > New, with its dots but without the mnemonic mark, since
    // menuEntry() strips the mark before it compares.
    const char *menuLabel;
    Fill fill;
    const char *viewId;
    // The entry's text under Window > Show View, used only when the view is not open yet.
    QString viewName;
    // A text of the record's row in its view.
    QString label;
    const char *editorId;
    // The table whose row count must rise by one with the wizard and fall back after the deletion.
    const char *table;
    EditorEdit edit;
};

// Selects the first entry that contains the text, so the text may be just a part of the label.
// findText() gives -1 when nothing matches, which the check on the index turns into a failure
// instead of clearing the selection.
void pick(QDialog &window, const char *comboName, const QString &text)
{
    auto *combo = window.findChild<QComboBox *>(QString::fromLatin1(comboName));
    ASSERT_NE(combo, nullptr) << comboName;
    const int index = combo->findText(text, Qt::MatchContains);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

// The labels are looked for as parts of row texts, so none may occur in a seeded name or in
// another row of the same view. An edited text that is listed has to contain its label, as "Loam
// rich" contains "Loam", because the row is searched by the label again before it is deleted.
std::vector<KindCase> kindCases()
{
    return {
        { "Entry...",
            [](QDialog &w) {
                // The wizard is given a date instead of a name, and the row is then recognised by
                // that date as the view writes it: 14 March 2024 becomes "14.03.2024".
                w.findChild<platform::DateTimeField *>(QStringLiteral("firstDate"))
                    ->setSelection(QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
            },
            AppConstants::VIEW_YEAR_TREE, QStringLiteral("Entries by Year"),
            QStringLiteral("14.03.2024"), AppConstants::EDITOR_ENTRY_RECORD, "entry_record",
            { QStringLiteral("Entry"), "firstTime", QString(), false,
                QStringLiteral("Measure Items"), "addItemButton",
                [](QDialog &w) {
                    // The choice has to be made before Next is clicked, and the weight is typed
                    // only after that, on the page that follows.
                    w.findChild<QRadioButton *>(QStringLiteral("summaryChoice"))->click();
                    clickButton(w, "nextButton");
                    typeInto(w, "summaryWeightField1", QStringLiteral("1"));
                },
                "entryTable" } },
        { "Record...", [](QDialog &w) { typeInto(w, "nameText", QStringLiteral("North bed")); },
            AppConstants::VIEW_GROUPED_A, QStringLiteral("Composite Records"),
            QStringLiteral("North bed"), AppConstants::EDITOR_COMPOSITE_RECORD,
            "composite_record",
            { QStringLiteral("Record"), "textB", QStringLiteral("shady"), false,
                QStringLiteral("Link Items"), "addButton",
                [](QDialog &w) {
                    w.findChild<QComboBox *>(QStringLiteral("choiceCombo"))->setCurrentIndex(0);
                    typeInto(w, "nameText", QStringLiteral("Gate"));
                },
                "childTable" } },
        { "Profile...",
            [](QDialog &w) {
                // The new profile is named differently from the seeded "Clay", which is picked as
                // its item later on. Both live in detail_profile_record, so the row counts include
                // the seeded one.
                typeInto(w, "nameText", QStringLiteral("Loam"));
                w.findChild<QComboBox *>(QStringLiteral("firstCombo"))->setCurrentIndex(0);
            },
            AppConstants::VIEW_GROUPED_B, QStringLiteral("Detail Profiles"),
            QStringLiteral("Loam"), AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
            "detail_profile_record",
            { QStringLiteral("Profile"), "nameText", QStringLiteral("Loam rich"), true,
                QStringLiteral("Items"), "addItemButton",
                [](QDialog &w) { pick(w, "candidateCombo", QStringLiteral("Clay")); },
                "itemsTable" } },
        { "Column Set...",
            [](QDialog &w) {
                typeInto(w, "nameText", QStringLiteral("Sizes"));
                typeInto(w, "text1", QStringLiteral("Width"));
            },
            AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"), QStringLiteral("Sizes"),
            AppConstants::EDITOR_TEXT_DETAILS_RECORD, "text_details_record",
            { QStringLiteral("Text Details"), "text2", QStringLiteral("Depth"), false, {},
                nullptr, {}, nullptr } },
        { "Text Profile...",
            [](QDialog &w) {
                typeInto(w, "nameText", QStringLiteral("Tall"));
                typeInto(w, "textA", QStringLiteral("grows high"));
            },
            AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"), QStringLiteral("Tall"),
            AppConstants::EDITOR_TEXT_PROFILE_RECORD, "text_profile_record",
            { QStringLiteral("Profile"), "text1", QStringLiteral("Tall ones"), true, {}, nullptr,
                {}, nullptr } },
        { "Profile List...",
            [](QDialog &w) {
                typeInto(w, "nameText", QStringLiteral("Shortlist"));
                QTest::mouseClick(
                    w.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            },
            AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"),
            QStringLiteral("Shortlist"), AppConstants::EDITOR_ITEM_LIST_A, "item_list_a",
            { QStringLiteral("Summary"), "nameText", QStringLiteral("Shortlist two"), true,
                QStringLiteral("Summary"), "addButton", {}, "entryTable" } },
        { "Note List...", [](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Notes")); },
            AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"), QStringLiteral("Notes"),
            AppConstants::EDITOR_ITEM_LIST_B, "item_list_b",
            { QStringLiteral("Notes"), "nameText", QStringLiteral("Notes kept"), true,
                QStringLiteral("Entries"), "addButton",
                [](QDialog &w) {
                    typeInto(w, "nameText", QStringLiteral("Seeds"));
                    typeInto(w, "secondText", QStringLiteral("S1"));
                },
                "childTable" } },
    };
}

class UserScenarioTest : public UserScenarioFixture
{
protected:
    // Asks the registry of the workbench that is running now, so the answer is also right after a
    // restart.
    bool hasEditor(const char *editorId) const
    {
        return workbench->getEditorRegistry().find(QString::fromLatin1(editorId)) != nullptr;
    }
    QStringList menuPath(const char *kindLabel) const
    {
        return { QStringLiteral("File"), QStringLiteral("New"), QString::fromLatin1(kindLabel) };
    }
    // The text the active editor's field shows.
    QString shownText(const char *name) const
    {
        // Looked up as a plain widget because the cases edit both line edits and spin box fields.
        // Any other type yields an empty text, which edit() reports as a failure.
        QWidget *field = editorWidget<QWidget>(name);
        if (auto *line = qobject_cast<QLineEdit *>(field))
            return line->text();
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
            return spin->text();
        return {};
    }

    // Makes the edit in the active editor and saves it; the rows of the child
    // table after the addition (-1 without one) and the field's text.
    std::pair<int, QString> edit(const EditorEdit &edit)
    {
        // The editor is remembered at the start, so the dirty checks before and after saving are
        // about the same one. Only EXPECT checks are used here: the ASSERT macros return without a
        // value and cannot stand in a function that returns a pair.
        platform::EditorPart *editor = activeEditor();
        showPage(edit.fieldPage);
        if (!edit.text.isEmpty()) {
            retype(*editor->getContainer(), edit.field, edit.text);
        } else if (QWidget *field = editorWidget<QWidget>(edit.field)) {
            // The field needs the focus before the key arrives. Up steps its value, which makes an
            // edit without the test having to know how the field writes a time.
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Up);
        }
        // Read back from the field rather than taken from the typed text, since a stepped field
        // has no typed text. The caller compares this value with the field after the restart.
        const QString shown = shownText(edit.field);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_TRUE(editor->isDirty()) << "typing is an edit";
        int children = -1;
        if (edit.childTable) {
            showPage(edit.childPage);
            auto *table = editorWidget<QTableView>(edit.childTable);
            // Counted before the button is clicked, so children that the record already has do not
            // matter: with one row before, two are expected after.
            const int before = table ? table->model()->rowCount() : 0;
            // Clearing drops the counts left by the record's own wizard, so the single dialog
            // expected below is the child's.
            dialogs->clear();
            dialogs->finishDialog(edit.addChild);
            clickButton(*editor->getContainer(), edit.addButton);
            EXPECT_EQ(dialogs->count(Kind::Dialog), 1);
            EXPECT_EQ(dialogs->unanswered(), 0) << "the child's wizard finished";
            // A list shown only once it has rows is made by the addition.
            table = editorWidget<QTableView>(edit.childTable);
            children = table ? table->model()->rowCount() : -1;
            EXPECT_EQ(children, before + 1);
        }
        // One save covers both the changed field and the added child.
        EXPECT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Save") }));
        EXPECT_FALSE(editor->isDirty());
        EXPECT_EQ(dialogs->count(Kind::Error), 0);
        return { children, shown };
    }
    // The table name is put into the statement as text because SQL cannot bind an identifier. It
    // comes from the literals in this test code.
    int rows(const char *table)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table)));
    }
};

// All cases run on one database, one after the other. Each therefore has to remove its own record,
// and the trace names the menu entry at which a failure happened.
TEST_F(UserScenarioTest, eachNewRecordIsListedSelectedEditedOutlivesARestartAndIsGoneOnceDeleted)
{
    for (const KindCase &c : kindCases()) {
        SCOPED_TRACE(c.menuLabel);
        ASSERT_TRUE(hasEditor(c.editorId)) << "every kind opens in its editor";
        const int before = rows(c.table);
        // The view is opened before the record is made, because the test goes on to check that the
        // new row gets selected in it.
        QTreeView *tree = treeOf(c.viewId, c.viewName);
        ASSERT_NE(tree, nullptr);

        dialogs->clear();
        // The script is queued first, since the menu entry opens the wizard and the dialog has
        // been dealt with by the time choose() returns.
        dialogs->finishDialog(c.fill);
        ASSERT_TRUE(choose(menuPath(c.menuLabel)));
        EXPECT_EQ(dialogs->count(Kind::Dialog), 1);
        EXPECT_TRUE(dialogs->scriptUsedUp());
        EXPECT_EQ(rows(c.table), before + 1);
        // Exactly one selected row is required: an older selection that stayed beside the new row
        // would fail here.
        ASSERT_EQ(selectedLabels(tree).size(), 1);
        EXPECT_TRUE(selectedLabels(tree).front().contains(c.label))
            << selectedLabels(tree).front().toStdString();
        int children = -1;
        QString shown;
        if (hasEditor(c.editorId)) {
            EXPECT_EQ(dialogs->count(Kind::Error), 0);
            ASSERT_NE(activeEditor(), nullptr);
            EXPECT_TRUE(activeEditor()->getPartName().contains(c.label))
                << activeEditor()->getPartName().toStdString();
            std::tie(children, shown) = edit(c.edit);
        }

        restart();
        // The old tree belonged to the workbench that restart() stopped, so the pointer is
        // replaced before it is used again.
        tree = treeOf(c.viewId, c.viewName);
        // A changed name that the view shows is searched in its new form, for example "Loam rich".
        // For the entry, whose time was changed, the row is still found by "14.03.2024".
        const QModelIndex row = rowWith(tree, c.edit.listed ? c.edit.text : c.label);
        ASSERT_TRUE(row.isValid()) << "listed after the restart";
        if (hasEditor(c.editorId)) {
            click(tree, row, true);
            ASSERT_NE(activeEditor(), nullptr) << "a double click opens it";
            EXPECT_TRUE(activeEditor()->getPartName().contains(c.label));
            showPage(c.edit.fieldPage);
            // The editor was built anew from the database, so equal texts mean that the value was
            // stored and read back, not merely left in a widget.
            EXPECT_EQ(shownText(c.edit.field), shown) << "the change was kept";
            if (c.edit.childTable) {
                showPage(c.edit.childPage);
                if (auto *table = editorWidget<QTableView>(c.edit.childTable)) {
                    EXPECT_EQ(table->model()->rowCount(), children) << "the child was kept";
                }
            }
            // The editor is closed before its record is deleted, so the deletion is tested from
            // the row in the view alone.
            ASSERT_TRUE(page()->closeEditor(activeEditor(), true));
        }

        // The row is looked up again instead of reusing the earlier index, since a model index is
        // not meant to be kept while the model may change. A single click selects it without
        // opening the editor.
        click(tree, rowWith(tree, c.label));
        dialogs->clear();
        // Queues a yes for the confirmation that the deletion asks for; the count below checks
        // that it was asked exactly once.
        dialogs->answer(true);
        ASSERT_TRUE(choose({ QStringLiteral("Edit"), QStringLiteral("Delete Selected Record") }));
        EXPECT_EQ(dialogs->count(Kind::Confirm), 1);
        EXPECT_EQ(dialogs->count(Kind::Error), 0);
        EXPECT_FALSE(rowWith(tree, c.label).isValid()) << "gone from the view at once";

        restart();
        EXPECT_FALSE(rowWith(treeOf(c.viewId, c.viewName), c.label).isValid());
        // Counting after a restart shows that the row left the database and not just the view. For
        // the detail profile it also shows that the seeded profile used as an item was not deleted
        // with it.
        EXPECT_EQ(rows(c.table), before);
    }
}

// Follows a rename: the tree that was open all along must show the new name right after saving.
// After the restart the record is opened with the Edit menu, where the life cycle test uses a
// double click.
TEST_F(UserScenarioTest, anEditedColumnSetIsSavedAndShownSoAfterARestart)
{
    QTreeView *tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Sizes")); });
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
        QStringLiteral("Column Set...") }));
    platform::EditorPart *editor = activeEditor();
    ASSERT_NE(editor, nullptr);
    QWidget *form = editor->getContainer();

    retype(*form, "nameText", QStringLiteral("Shelf sizes"));
    retype(*form, "text2", QStringLiteral("Depth"));
    EXPECT_TRUE(editor->isDirty());
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Save") }));
    EXPECT_FALSE(editor->isDirty());
    EXPECT_TRUE(rowWith(tree, QStringLiteral("Shelf sizes")).isValid()) << "the view follows";

    restart();
    tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    const QModelIndex row = rowWith(tree, QStringLiteral("Shelf sizes"));
    ASSERT_TRUE(row.isValid());
    click(tree, row);
    ASSERT_TRUE(choose({ QStringLiteral("Edit"), QStringLiteral("Open Selected Record") }));
    ASSERT_NE(activeEditor(), nullptr);
    EXPECT_EQ(activeEditor()->getContainer()->findChild<QLineEdit *>(QStringLiteral("text2"))->text(),
        QStringLiteral("Depth"));
}

// Closes the window twice over the same unsaved edit, first answering Cancel and then Yes. Cancel
// must leave the window, the editor and the typed text as they were, and Yes must store the edit.
TEST_F(UserScenarioTest, closingTheWindowOverADirtyEditorAsksAndCancelKeepsTheEdit)
{
    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Sizes")); });
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
        QStringLiteral("Column Set...") }));
    ASSERT_NE(activeEditor(), nullptr);
    QWidget *form = activeEditor()->getContainer();
    retype(*form, "text1", QStringLiteral("Width"));

    dialogs->clear();
    dialogs->answer(Answer::Cancel);
    // close() returns false when the window refuses the close event, which is how the Cancel
    // answer becomes visible here.
    EXPECT_FALSE(window()->close());
    EXPECT_EQ(dialogs->count(Kind::QuestionWithCancel), 1);
    ASSERT_NE(activeEditor(), nullptr);
    EXPECT_TRUE(activeEditor()->isDirty());
    EXPECT_EQ(activeEditor()->getContainer()->findChild<QLineEdit *>(QStringLiteral("text1"))->text(),
        QStringLiteral("Width"));

    dialogs->answer(Answer::Yes);
    window()->close();
    QApplication::processEvents();
    // The closed workbench quits the application; a round of the main loop
    // clears that, so that the next tests' event loops run.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // exit() has no effect while no loop is running, so it is called from a timer that fires
    // inside this loop and ends it.
    QCoreApplication::exec();
    // "Width" was typed only after the wizard had created the record, so a row that holds it can
    // only come from the save that the Yes answer asked for.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM text_details_record WHERE text1 = "
                                   "'Width'")),
        1);
}

TEST_F(UserScenarioTest, anotherDatabaseStartsEmptyAndSwitchingBackShowsTheFirstOnesRecords)
{
    // Replaces the name in the dialog and switches. The field is selected first, so that the typed
    // name does not end up behind one already there. The assertions leave only the lambda they
    // stand in, not the test.
    const auto switchTo = [this](const QString &name) {
        dialogs->finishDialog([name](QDialog &w) {
            auto *field = w.findChild<QLineEdit *>(QLatin1String(EntryTitleAreaDialog::FIELD_NAME));
            ASSERT_NE(field, nullptr);
            field->selectAll();
            QTest::keyClicks(field, name);
        });
        ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Switch Database...") }));
        EXPECT_EQ(activator.getDatabaseName(), name);
    };
    const auto newColumnSet = [this](const QString &name) {
        dialogs->finishDialog([name](QDialog &w) { typeInto(w, "nameText", name); });
        ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
            QStringLiteral("Column Set...") }));
    };
    const QString first = activator.getDatabaseName();
    QTreeView *tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    newColumnSet(QStringLiteral("Kept here"));

    switchTo(QStringLiteral("second"));
    tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    // The record must be missing here and back after the switch to the first database. The second
    // record is checked the other way round, so rows that leak in either direction are noticed.
    EXPECT_FALSE(rowWith(tree, QStringLiteral("Kept here")).isValid());
    newColumnSet(QStringLiteral("Only there"));
    EXPECT_TRUE(rowWith(tree, QStringLiteral("Only there")).isValid());

    switchTo(first);
    tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    EXPECT_TRUE(rowWith(tree, QStringLiteral("Kept here")).isValid());
    EXPECT_FALSE(rowWith(tree, QStringLiteral("Only there")).isValid());
    EXPECT_EQ(dialogs->count(Kind::Error), 0);

    restart();
    // restart() passes the data directory but no database name, so the name has to come from what
    // the program stored there.
    EXPECT_EQ(activator.getDatabaseName(), first) << "the choice is kept";
}

TEST_F(UserScenarioTest, aBackupOpensAsADatabaseWithTheSameRowsAndTheProgramGoesOn)
{
    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Sizes")); });
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
        QStringLiteral("Column Set...") }));
    QTemporaryDir target;
    dialogs->clear();
    dialogs->answerPath(target.path());
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Back Up Database...") }));
    EXPECT_EQ(dialogs->count(Kind::Information), 1);
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
    // The target directory starts out empty, so the one file found in it must be the backup,
    // whatever name the program gave it.
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
    {
        // A connection name of its own keeps the backup apart from the default connection. The
        // block makes sure that the queries and the handle are gone before removeDatabase(), which
        // would otherwise complain that the connection is still in use.
        QSqlDatabase backup
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup"));
        backup.setDatabaseName(QDir(target.path()).filePath(files.front()));
        ASSERT_TRUE(backup.open());
        QSqlQuery query(
            QStringLiteral("SELECT name FROM text_details_record ORDER BY name"), backup);
        QStringList names;
        while (query.next())
            names << query.value(0).toString();
        // "Columns" comes from the fixture's seed and "Sizes" from the wizard above, so the backup
        // holds both older and fresh rows.
        EXPECT_EQ(names, (QStringList { QStringLiteral("Columns"), QStringLiteral("Sizes") }));
        QSqlQuery check(QStringLiteral("PRAGMA integrity_check"), backup);
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("backup"));

    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("After")); });
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
        QStringLiteral("Column Set...") }));
    // Three rows are the seeded "Columns", then "Sizes", then "After", which was added once the
    // backup was done.
    EXPECT_EQ(rows("text_details_record"), 3);
}

TEST_F(UserScenarioTest, aBlankNameIsRefusedATooLongOneCutAndNothingIsHalfWritten)
{
    const int before = rows("text_details_record");
    // Three spaces are not an empty field, so this checks that a name of blanks alone does not
    // count as a name.
    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("   ")); });
    choose({ QStringLiteral("File"), QStringLiteral("New"), QStringLiteral("Column Set...") });
    EXPECT_EQ(dialogs->unanswered(), 1) << "Finish stays disabled";
    EXPECT_EQ(rows("text_details_record"), before);

    const QString tooLong(500, QLatin1Char('x'));
    dialogs->finishDialog([&tooLong](QDialog &w) { typeInto(w, "nameText", tooLong); });
    choose({ QStringLiteral("File"), QStringLiteral("New"), QStringLiteral("Column Set...") });
    EXPECT_EQ(rows("text_details_record"), before + 1);
    // The only other name is the seven letters of "Columns", so the maximum is the length of the
    // new name. A value below 500 together with the added row shows that the text was cut and
    // stored, not refused.
    EXPECT_LT(count(QStringLiteral("SELECT MAX(LENGTH(name)) FROM text_details_record")), 500)
        << "the field takes no more than the column holds";

    restart();
    EXPECT_EQ(rows("text_details_record"), before + 1);
    auto integrity = connection().executeQuery(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(integrity.next());
    EXPECT_EQ(integrity.getText(1), QStringLiteral("ok"));
    // SQLite returns one row for each broken reference, so zero means that there is none.
    // integrity_check does not look at foreign keys, which is why both checks are made.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check")), 0);
}

TEST_F(UserScenarioTest, aFileThatIsNoPictureIsRefusedWithAMessageAndARealOneIsKept)
{
    // The name ends in .png although the content is text, so a refusal has to come from reading
    // the file and not from its extension.
    QFile notAPicture(QDir(dataDir.path()).filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("just some text, no picture");
    notAPicture.close();
    const QString picture = QDir(dataDir.path()).filePath(QStringLiteral("seeds.png"));
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));

    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Notes")); });
    ASSERT_TRUE(choose(menuPath("Note List...")));
    platform::EditorPart *editor = activeEditor();
    ASSERT_NE(editor, nullptr);
    showPage(QStringLiteral("Notes"));
    // Counted after the note list was created and before either file is loaded, so the one extra
    // row at the end can only be the real picture.
    const int pictures = rows("image_record");

    dialogs->clear();
    dialogs->answerPath(notAPicture.fileName());
    clickButton(*editor->getContainer(), "loadPictureButton");
    EXPECT_EQ(dialogs->count(Kind::Error), 1) << "a clear message";
    EXPECT_FALSE(editor->isDirty()) << "nothing changed";

    dialogs->clear();
    dialogs->answerPath(picture);
    clickButton(*editor->getContainer(), "loadPictureButton");
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
    EXPECT_TRUE(editor->isDirty());
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("Save") }));
    EXPECT_FALSE(editor->isDirty());

    restart();
    EXPECT_EQ(rows("image_record"), pictures + 1);
    QTreeView *tree = treeOf(AppConstants::VIEW_RECORD_TREE, QStringLiteral("Records"));
    click(tree, rowWith(tree, QStringLiteral("Notes")), true);
    ASSERT_NE(activeEditor(), nullptr);
    showPage(QStringLiteral("Notes"));
    // The button serves as the sign that the reopened editor has a picture, since there is
    // something to clear.
    EXPECT_TRUE(editorWidget<QPushButton>("clearPictureButton")->isEnabled())
        << "the saved picture is shown again";
    auto integrity = connection().executeQuery(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(integrity.next());
    EXPECT_EQ(integrity.getText(1), QStringLiteral("ok"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check")), 0);
}

// The fixture itself is the first program and keeps the database open. The second one is a real
// process started on the same data directory, offscreen so that it needs no display.
TEST_F(UserScenarioTest, aSecondProgramOnTheSameDatabaseIsRefusedAndTheFirstGoesOn)
{
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(QUILLMERE_BINARY_DIR "/Quillmere-native"),
        { QStringLiteral("--data-dir"), dataDir.path() });
    ASSERT_TRUE(second.waitForStarted(10000));
    const bool finished = second.waitForFinished(60000);
    // The process is ended before the assertion, because a failing ASSERT leaves the test at once.
    if (!finished)
        second.kill();
    ASSERT_TRUE(finished) << "the second program runs beside the first";
    EXPECT_EQ(second.exitCode(), 1);
    const QByteArray error = second.readAllStandardError();
    EXPECT_TRUE(error.contains("another running instance")) << error.constData();

    dialogs->finishDialog([](QDialog &w) { typeInto(w, "nameText", QStringLiteral("Sizes")); });
    ASSERT_TRUE(choose({ QStringLiteral("File"), QStringLiteral("New"),
        QStringLiteral("Column Set...") }));
    restart();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM text_details_record WHERE name = "
                                   "'Sizes'")),
        1);
}

TEST_F(UserScenarioTest, helpContentsOpensTheStartPageAndASearchFindsThePageOfAWord)
{
    // The collection file is placed in the test's own data directory, so what the help system
    // writes stays out of the build directory, where the help pages are read from.
    workbench->setHelpSystem(std::make_unique<platform::HelpSystem>(
        QDir(QStringLiteral(QUILLMERE_BINARY_DIR)).filePath(QStringLiteral("help/quillmere.qch")),
        QDir(dataDir.path()).filePath(QStringLiteral("help/quillmere.qhc"))));
    ASSERT_TRUE(choose({ QStringLiteral("Help"), QStringLiteral("Help Contents") }));
    EXPECT_EQ(dialogs->count(Kind::Error), 0);
    platform::HelpWindow *help = workbench->getHelpSystem().getWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentUrl().fileName(), QStringLiteral("index.html"));

    // The spy is attached before the search starts, or a quick result could be missed. The count
    // is looked at first because wait() reports only signals that arrive while it is waiting.
    QSignalSpy finished(help, &platform::HelpWindow::searchFinished);
    help->search(QStringLiteral("backup"));
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    const QList<QHelpSearchResult> results = help->searchResults();
    ASSERT_FALSE(results.isEmpty());
    // The order of the results matters: the page on databases has to be the first hit for the
    // word.
    EXPECT_EQ(results.front().url().fileName(), QStringLiteral("databases.html"));
}

TEST_F(UserScenarioTest, everyEntryOfEditListsOpensItsListAndAValueAddedThereIsStored)
{
    // Builds the menu text in the same form as the menu shows it, the translated title followed by
    // three dots.
    const auto entryOf = [](const char *title) {
        return AppConstants::translated(title) + QStringLiteral("...");
    };
    std::vector<const char *> titles;
    for (const ValueListKind &kind : ValueListKind::valueLists())
        titles.push_back(kind.title);
    titles.push_back(AppConstants::LINKED_VALUES_TITLE);
    for (const char *title : titles) {
        dialogs->clear();
        // Each list is only opened and cancelled in this round, so the loop changes no values.
        dialogs->cancelDialog();
        ASSERT_TRUE(choose({ QStringLiteral("Edit"), QStringLiteral("Lists"), entryOf(title) }))
            << title;
        EXPECT_EQ(dialogs->count(Kind::Dialog), 1) << title;
    }

    dialogs->clear();
    dialogs->finishDialog([](QDialog &window) { clickButton(window, "addButton"); });
    // The list dialog's Add button asks for the new value while that dialog is still open, so the
    // text answer is queued together with the dialog's script before the menu entry is chosen.
    dialogs->answerText(QStringLiteral("Heirloom"));
    ASSERT_TRUE(choose({ QStringLiteral("Edit"), QStringLiteral("Lists"),
        entryOf(AppConstants::VALUE_LIST_TITLE_1) }));
    // Asks the activator for its registry on each call instead of keeping one, so the same check
    // works after the restart. A list that cannot be had counts as not stored.
    const auto stored = [this] {
        const auto list = activator.getRecordRegistry()->getFlaggedLookupAList();
        return list && std::any_of(list->begin(), list->end(), [](const auto &value) {
            return value->getName() == QStringLiteral("Heirloom");
        });
    };
    EXPECT_TRUE(stored());
    restart();
    EXPECT_TRUE(stored()) << "the added value outlives a restart";
}

} // namespace
} // namespace quillmere::test
