/*
 * Checks how the three-page editor opens, saves, refuses to save and closes, seen from several
 * sides at once. A statement recorder shows what reaches the database, an event subscription shows
 * what the registry announces, and queries show what was stored. Both recorders are switched on
 * only after the editor is open, so that the work of opening it is not counted.
 */
#include "editors/ThreePageEditorFixture.h"

#include "model/RecordLink.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace quillmere::test {

namespace {

using platform::WorkbenchPart;

class ThreePageFormEditorTest : public ThreePageEditorFixture
{
protected:
    // Keeps the first word of each executed statement that is not a SELECT, so an update is listed
    // as "UPDATE" and a commit as "COMMIT". Reads are left out because a save may query without
    // changing anything.
    void recordStatements()
    {
        connection().setStatementRecorder([this](StatementEvent event, const QString &text) {
            if (event == StatementEvent::Executed && !text.startsWith(QLatin1String("SELECT")))
                statements << text.section(QLatin1Char(' '), 0, 0);
        });
    }

    // Collects the action of each event on the detail profile topic, in the order of arrival.
    void recordEvents()
    {
        events = activator.getEventAdmin().subscribe(
            QString::fromLatin1(RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD),
            [this](const platform::Event &event) {
                actions << event.properties.value(QLatin1String(RecordRegistry::PROPERTY_ACTION))
                               .toString();
            });
    }

    QStringList statements;
    QStringList actions;
    // Holds the subscription as a member, so that it lasts beyond recordEvents() and into the
    // test's own steps.
    platform::EventSubscription events;
};

} // namespace

TEST_F(ThreePageFormEditorTest, opensOnThreePagesFromTheRecordsEditorId)
{
    auto *editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Parent"));
    EXPECT_NE(firstPage(editor), nullptr);
    EXPECT_NE(itemsPage(editor), nullptr);
    EXPECT_NE(picturesPage(editor), nullptr);
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(ThreePageFormEditorTest, savesOnlyWhenDirtyInOneCommitAndRenamesOnlyOnANewName)
{
    auto *editor = open();
    ThreePageEditorFirstPage *first = firstPage(editor);
    recordStatements();
    recordEvents();

    // Called on the editor itself and not through the page, so the editor's own check for changes
    // is what is tested.
    editor->doSave();
    EXPECT_TRUE(statements.isEmpty()) << "a clean save writes nothing";
    EXPECT_TRUE(actions.isEmpty());

    QLineEdit *description = first->getTextField(ThreePageEditorFirstPage::Description);
    QTest::keyClicks(description, QStringLiteral("!"));
    EXPECT_TRUE(editor->isDirty());
    // Typing "!" and deleting it restores the old text, so dirtiness must come from comparing
    // states and not from having seen a keystroke.
    QTest::keyClick(description, Qt::Key_Backspace);
    EXPECT_FALSE(editor->isDirty()) << "undoing the edit cleans";

    QTest::keyClicks(description, QStringLiteral(" and soft"));
    // The spy starts after the typing, so it records just the property changes that the save
    // causes.
    QSignalSpy renamed(editor, &WorkbenchPart::propertyChanged);
    EXPECT_TRUE(save(editor));
    EXPECT_TRUE(statements.contains(QStringLiteral("UPDATE")));
    // One COMMIT shows that the whole save is a single transaction, however many statements it
    // takes.
    EXPECT_EQ(statements.count(QStringLiteral("COMMIT")), 1);
    EXPECT_EQ(actions, QStringList { QLatin1String(RecordRegistry::ACTION_CHANGED) });
    EXPECT_FALSE(editor->isDirty());
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Parent"));
    for (const auto &arguments : renamed)
        EXPECT_NE(arguments.at(0).toInt(), WorkbenchPart::PROP_TITLE) << "no new name, no rename";
    EXPECT_EQ(storedValue("SELECT second_text FROM detail_profile_record WHERE id = ?", PARENT_ID)
                  .toString(),
        QStringLiteral("Dark and dry and soft"));

    // The second save changes the name, the case in which the part's title must follow; the first
    // changed only the description and had to leave it alone.
    first->getNameText()->setText(QStringLiteral("Parent Blend"));
    EXPECT_TRUE(save(editor));
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Parent Blend"));
    EXPECT_EQ(stored(PARENT_ID)->getName(), QStringLiteral("Parent Blend"));
    // The first page's table still shows its item after the save.
    EXPECT_EQ(first->getViewer()->getItemCount(), 1);
}

TEST_F(ThreePageFormEditorTest, aRefusedSaveKeepsTheEditsDirtyAndShownAndChangesNothingElse)
{
    auto *editor = open();
    // The trigger makes SQLite abort any update of the profile table, which gives a real database
    // failure in the middle of a save.
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON detail_profile_record BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END");
    // Committed on its own, so that undoing the failed save cannot take the trigger away with it.
    connection().commit();
    recordEvents();

    firstPage(editor)->getNameText()->setText(QStringLiteral("Renamed"));
    EXPECT_FALSE(save(editor));

    EXPECT_TRUE(editor->isDirty());
    // The user is told once; the registry, the title and the stored row must all still say
    // "Parent".
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 1);
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Parent"));
    EXPECT_EQ(stored(PARENT_ID)->getName(), QStringLiteral("Parent"));
    // The edit lives on in the working record while the saved state keeps the old name, and that
    // difference is what keeps the editor dirty.
    EXPECT_EQ(editor->getContext()->getWorkingRecord()->getName(), QStringLiteral("Renamed"));
    EXPECT_EQ(editor->getContext()->getSavedState()->getName(), QStringLiteral("Parent"));
    EXPECT_EQ(storedValue("SELECT name FROM detail_profile_record WHERE id = ?", PARENT_ID),
        QStringLiteral("Parent"));

    exec("DROP TRIGGER refuse");
    connection().commit();
    // With the trigger gone the same edit is saved without being typed again, so the failed
    // attempt left the editor usable.
    EXPECT_TRUE(save(editor));
    EXPECT_EQ(storedValue("SELECT name FROM detail_profile_record WHERE id = ?", PARENT_ID),
        QStringLiteral("Renamed"));
}

TEST_F(ThreePageFormEditorTest, closesUnaskedWhenItsRecordIsRemovedButNotForAnother)
{
    auto *editor = open();
    // Leaves the editor dirty, the state in which closing could otherwise bring up a question.
    firstPage(editor)->getNameText()->setText(QStringLiteral("unsaved"));

    // Removing 56 sends a removal for a record of the same class, so the editor must compare the
    // record and not just the kind of event.
    registry().removeDetailProfileRecord(stored(56));
    EXPECT_EQ(page()->getEditors().size(), 1U);

    registry().removeDetailProfileRecord(stored(PARENT_ID));
    EXPECT_TRUE(page()->getEditors().empty());
    EXPECT_TRUE(dialogs->calls().empty()) << "closing asks nothing";
}

} // namespace quillmere::test
