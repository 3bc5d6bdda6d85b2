/*
 * Follows the text details editor through editing, saving, refused saves, failed opening, removal
 * of its record and the state behind cut, copy and paste. A save is checked from several sides:
 * the statements on the connection, the registry's events and record map, the tab name and the
 * stored column. Both recorders append to lists that are not cleared, so each expected list covers
 * everything since recording began. Reads on the same connection would also see uncommitted
 * changes, hence the commit or rollback before the checks that must show what is permanent.
 */
#include "editors/SecondaryEditorFixture.h"

#include "editors/EditStateSourceProvider.h"
#include "model/ItemListBEditorInput.h"
#include "platform/ui/workbench/PartInitException.h"
#include "platform/ui/workbench/StandardCommands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace quillmere::test {

namespace {

using platform::WorkbenchPart;

// Collects what a save does in two logs, one for statements and one for registry actions, and asks
// the workbench whether a command is enabled.
class SecondaryFormEditorTest : public SecondaryEditorFixture
{
protected:
    // The data statements the editor's connection runs from now on.
    void recordStatements()
    {
        // Logs the leading keyword only, and skips reads, so a test can compare the exact sequence
        // of writes and transaction statements without depending on column lists.
        connection().setStatementRecorder([this](StatementEvent event, const QString &text) {
            if (event == StatementEvent::Executed && !text.startsWith(QLatin1String("SELECT")))
                statements << text.section(QLatin1Char(' '), 0, 0);
        });
    }

    // The registry events on the record class's topic, by action.
    void recordEvents()
    {
        // The topic is that of the whole record class, so actions on every text details record are
        // logged, not just on the one being edited.
        events = activator.getEventAdmin().subscribe(
            QString::fromLatin1(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD),
            [this](const platform::Event &event) {
                actions << event.properties.value(QLatin1String(RecordRegistry::PROPERTY_ACTION))
                               .toString();
            });
    }

    bool save(SecondaryFormEditor *editor) { return page()->saveEditor(editor, false); }

    // Evaluated afresh against the window's current context on each call, so the answer reflects
    // the input events sent just before.
    bool commandEnabled(const char *commandId)
    {
        return workbench->getCommandService().isEnabled(
            QString::fromLatin1(commandId), window()->evaluationContext());
    }

    QStringList statements;
    QStringList actions;
    platform::EventSubscription events;
};

} // namespace

TEST_F(SecondaryFormEditorTest, isDirtyExactlyWhileTheFieldsDifferFromTheStoredRecord)
{
    auto *editor = open(storeRecord(QStringLiteral("Alpha"), { QStringLiteral("one") }));
    QLineEdit *first = formPage(editor)->getDetailText(1);
    // Created after the editor is open, so announcements made while opening are not counted.
    QSignalSpy dirty(editor, &WorkbenchPart::propertyChanged);

    QTest::keyClicks(first, QStringLiteral("x"));
    EXPECT_TRUE(editor->isDirty());
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_FALSE(editor->isDirty());
    // One announcement for becoming dirty with "onex" and one for becoming clean again with "one".
    EXPECT_EQ(dirty.count(), 2);

    // Announced also when the state stays.
    editor->setDirty(false);
    EXPECT_EQ(dirty.count(), 3);
    // The signal's first argument says which property changed.
    EXPECT_EQ(dirty.last().at(0).toInt(), WorkbenchPart::PROP_DIRTY);
}

TEST_F(SecondaryFormEditorTest, savesOneUpdateInOneCommitAndRenamesTheTabOnlyAfterARename)
{
    const auto record = storeRecord(QStringLiteral("Alpha"), { QStringLiteral("one") });
    auto *editor = open(record);
    SecondaryFormPage *form = formPage(editor);
    // Both logs start before the clean save, so the exact lists further down also show that it
    // neither wrote nor announced anything.
    recordStatements();
    recordEvents();

    // Called on the editor directly, so it is the editor's own doSave that has to do nothing when
    // there are no edits.
    editor->doSave();
    EXPECT_TRUE(statements.isEmpty()) << "a clean save writes nothing";

    QTest::keyClicks(form->getDetailText(1), QStringLiteral("!"));
    EXPECT_TRUE(save(editor));
    // The unit of work defers the foreign-key checks to its commit; one update, then
    // the commit (which begins the next transaction).
    EXPECT_EQ(statements,
        (QStringList { QStringLiteral("PRAGMA"), QStringLiteral("UPDATE"), QStringLiteral("COMMIT"),
            QStringLiteral("BEGIN") }));
    // A single entry: one save announces one change.
    EXPECT_EQ(actions, QStringList { QLatin1String(RecordRegistry::ACTION_CHANGED) });
    EXPECT_FALSE(editor->isDirty());
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Alpha"));
    // Drops whatever is still uncommitted, so the value read next can only come from the save's
    // own commit.
    connection().rollback();
    EXPECT_EQ(storedValue(*record, "text1").toString(), QStringLiteral("one!"));

    // The same working copy goes on: the next edit is saved by the next save.
    form->getNameText()->setText(QStringLiteral("Beta"));
    QTest::keyClicks(form->getDetailText(2), QStringLiteral("two"));
    EXPECT_TRUE(save(editor));
    // The first save left the tab at "Alpha" because only a text had changed; this one changes the
    // name and so the tab.
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Beta"));
    EXPECT_EQ(storedValue(*record, "name").toString(), QStringLiteral("Beta"));
    EXPECT_EQ(storedValue(*record, "text2").toString(), QStringLiteral("two"));
    // The registry has to list the new name as well, since others read the record from there and
    // not from the editor.
    EXPECT_EQ(registry().getTextDetailsRecordMap().at(*record->getId())->getName(),
        QStringLiteral("Beta"));
}

TEST_F(SecondaryFormEditorTest, aRefusedSaveIsRolledBackAndShownAndTheEditsStay)
{
    const auto record = storeRecord(QStringLiteral("Alpha"), { QStringLiteral("one") });
    auto *editor = open(record);
    // Refuses every update of the table, so the save fails in the middle of its transaction and
    // not in a check beforehand.
    connection().executeText(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON "
                                            "text_details_record BEGIN SELECT RAISE(ABORT, "
                                            "'refused'); END"));
    // Makes the trigger permanent; otherwise the rollback of the failed save would take it away
    // and the later DROP would find nothing.
    connection().commit();
    recordEvents();

    formPage(editor)->getDetailText(1)->setText(QStringLiteral("edited"));
    EXPECT_FALSE(save(editor));

    EXPECT_TRUE(editor->isDirty());
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 1);
    // Nobody may be told of a change that was not stored, so the event must wait for a successful
    // commit.
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_EQ(registry().getTextDetailsRecordMap().at(*record->getId())->getText1(),
        QStringLiteral("one"));
    // The working copy and the registry's record are separate objects: the edit stays in the first
    // while the second keeps "one".
    EXPECT_EQ(editor->getContext()->getWorking()->getText1(), QStringLiteral("edited"));
    // If the failed update were still pending, this commit would store it and the next check would
    // read "edited".
    connection().commit();
    EXPECT_EQ(storedValue(*record, "text1").toString(), QStringLiteral("one"));

    // Nothing of the failed attempt is pending: once allowed, the save goes through.
    connection().executeText(QStringLiteral("DROP TRIGGER refuse"));
    // The field is not touched again: the edits kept from the refused attempt are enough for this
    // save to write them.
    EXPECT_TRUE(save(editor));
    EXPECT_EQ(storedValue(*record, "text1").toString(), QStringLiteral("edited"));
}

TEST_F(SecondaryFormEditorTest, opensNoEditorOnWhatItCannotRead)
{
    const auto stored = storeRecord(QStringLiteral("Alpha"));
    auto missing = std::make_shared<TextDetailsRecord>();
    // An id without a row, since this record is never inserted.
    missing->setId(999);
    auto notes = std::make_shared<ItemListB>();
    // Uses the id of an existing text details row, so the open can't fail for lack of a row and
    // only the input's class is left as the reason.
    notes->setId(*stored->getId());
    const QString editorId = QString::fromLatin1(AppConstants::EDITOR_TEXT_DETAILS_RECORD);

    // The case that renames the table stands last, because the rename is not undone and every
    // later read of that table would fail.
    const struct
    {
        const char *name;
        std::shared_ptr<platform::EditorInput> input;
        QString breakDatabase;
    } cases[] = {
        { "another class's input", std::make_shared<ItemListBEditorInput>(notes, "n", "n"), {} },
        { "a missing id", std::make_shared<TextDetailsRecordEditorInput>(missing, "m", "m"), {} },
        { "a database error", std::make_shared<TextDetailsRecordEditorInput>(stored, "a", "a"),
            QStringLiteral("ALTER TABLE text_details_record RENAME TO moved") },
    };
    for (const auto &row : cases) {
        // Puts the case's name into failure messages, which would otherwise look the same for all
        // rows.
        SCOPED_TRACE(row.name);
        if (!row.breakDatabase.isEmpty())
            connection().executeText(row.breakDatabase);
        EXPECT_THROW(page()->openEditor(row.input, editorId), platform::PartInitException);
        // A failed open must also leave no half-built editor on the page.
        EXPECT_TRUE(page()->getEditors().empty());
    }
}

TEST_F(SecondaryFormEditorTest, reopensAClosedConnectionToRead)
{
    const auto record = storeRecord(QStringLiteral("Alpha"));
    // The record was committed when it was stored, so its row outlives the connection. The open
    // helper doesn't call connection(), which leaves reopening to the editor.
    connection().closeConnection();
    auto *editor = open(record);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Alpha"));
}

TEST_F(SecondaryFormEditorTest, closesUnaskedWhenItsRecordIsRemovedAndHearsNothingAfter)
{
    const auto record = storeRecord(QStringLiteral("Alpha"));
    const auto other = storeRecord(QStringLiteral("Other"));
    auto *editor = open(record);
    // Leaves an unsaved edit, so that closing without a question is a real result.
    formPage(editor)->getDetailText(1)->setText(QStringLiteral("unsaved"));

    registry().removeTextDetailsRecord(other);
    // An update of the editor's own record and the removal of another one both reach the class's
    // topic, and neither may close the editor.
    registry().updateTextDetailsRecord(record);
    EXPECT_EQ(page()->getEditors().size(), 1U);

    registry().removeTextDetailsRecord(record);
    // Checked without processing events first, so the editor has to leave the page during the
    // removal call itself.
    EXPECT_TRUE(page()->getEditors().empty());
    EXPECT_TRUE(dialogs->calls().empty()) << "closing asks nothing";
    // The editor object can still be asked here, as its deletion waits for the deferred delete
    // event sent below.
    EXPECT_FALSE(editor->getCloseHandler().isSubscribed());

    // The editor is gone; a further removal reaches nothing of it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removes the same record a second time, now that the editor is destroyed. A handler still
    // subscribed would run on a dead object.
    registry().removeTextDetailsRecord(record);
}

TEST_F(SecondaryFormEditorTest, enablesCutCopyAndPasteFromTheStateOfItsTextFields)
{
    auto *editor = open(storeRecord(QStringLiteral("Alpha")));
    QLineEdit *name = formPage(editor)->getNameText();
    EditStateSourceProvider *state
        = EditStateSourceProvider::of(workbench->getSourceProviderService());
    // Fatal, since everything after it reads through this pointer.
    ASSERT_NE(state, nullptr);
    using platform::StandardCommands;

    name->selectAll();
    // Selecting from code sends no input event, so the release is sent to make the editor look at
    // the field and find "Alpha" selected.
    QTest::mouseRelease(name, Qt::LeftButton);
    EXPECT_TRUE(state->isSelectionPresent());
    EXPECT_TRUE(state->isTextPresent());
    EXPECT_TRUE(commandEnabled(StandardCommands::CUT));
    EXPECT_TRUE(commandEnabled(StandardCommands::COPY));

    // A key on a control that is no text field changes nothing.
    QPushButton button;
    // The listener is attached to a button on purpose: it gets the key event but must ignore the
    // sender, so the state of the name field stays.
    editor->getKeyListener()->attach(&button);
    QTest::keyRelease(&button, Qt::Key_A);
    EXPECT_TRUE(state->isSelectionPresent());

    // Sent straight to the field instead of moving the real focus, which would depend on the
    // window being active.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(name, &left);
    EXPECT_FALSE(state->isSelectionPresent());
    EXPECT_FALSE(state->isTextPresent());
    EXPECT_FALSE(commandEnabled(StandardCommands::CUT));
    EXPECT_FALSE(commandEnabled(StandardCommands::COPY));

    // The clipboard state is separate from the field's: paste becomes enabled although the field
    // has just lost focus and cut and copy are off.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_TRUE(state->isClipboardText());
    EXPECT_TRUE(commandEnabled(StandardCommands::PASTE));
    QGuiApplication::clipboard()->clear();
    // No key or mouse event comes between, so the change of the clipboard alone has to switch the
    // command off.
    EXPECT_FALSE(commandEnabled(StandardCommands::PASTE));
}

} // namespace quillmere::test
