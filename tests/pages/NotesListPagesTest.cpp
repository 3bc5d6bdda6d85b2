/*
 * Drives the editor of a stored notes list through its widgets: keys, clicks and focus events go
 * in, and the checks read the working copy, the dirty state, the announced events and the record
 * as the database returns it. The fixture stores a list named "Garden", opens its editor and keeps
 * pointers to two pages that edit one shared working copy. Dialogs open while a button click is
 * handled, so a test queues the scripted answer first and clicks afterwards. The rule for the list
 * buttons is tested from a table, without an editor.
 */
#include "pages/ChildListPage.h"
#include "pages/ListButtonRule.h"
#include "pages/NameNoteSection.h"
#include "pages/PictureSection.h"
#include "pages/RecordNotesPage.h"

#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "editors/TwoPageFormEditor.h"
#include "model/ImageRecord.h"
#include "model/ItemListB.h"
#include "model/ItemListBEditorInput.h"
#include "model/ItemListEntryB.h"
#include "model/LookupItem.h"
#include "platform/ui/forms/GridData.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/TableViewer.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QDialog>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWizard>

namespace quillmere::test {

using Kind = platform::DialogServiceScripted::Kind;

// A notes list stored and listed, and its editor opened on the program's workbench.
class NotesListPagesTest : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        // The base set-up and the workbench come first, because the connection, the registry and
        // the page used below depend on them. The record is inserted and committed before the
        // editor opens; its id is needed later by reread() and by the event topics.
        AppWorkbenchFixture::SetUp();
        startWorkbench();
        auto record = std::make_shared<ItemListB>();
        record->setName(QStringLiteral("Garden"));
        record->setFlag(false);
        RecordDaoConstants::get().ITEM_LIST_B_DAO.insert(connection(), *record);
        connection().commit();
        activator.getRecordRegistry()->addItemListB(record);
        stored = record;
        editor = dynamic_cast<TwoPageFormEditor *>(
            page()->openEditor(std::make_shared<ItemListBEditorInput>(record, "Garden", "Garden"),
                QString::fromLatin1(AppConstants::EDITOR_ITEM_LIST_B)));
        // A fatal failure in SetUp keeps the test body from running, so the tests use the editor
        // and page pointers without checking them again.
        ASSERT_NE(editor, nullptr);
        QApplication::processEvents();
        notes = dynamic_cast<RecordNotesPage *>(
            editor->findPage(QString::fromLatin1(RecordNotesPage::PAGE_ID)));
        children = dynamic_cast<ChildListPage *>(
            editor->setActivePage(QString::fromLatin1(ChildListPage::PAGE_ID)));
        // Both pages have been the active one by now, and each test starts on the notes page.
        editor->setActivePage(QString::fromLatin1(RecordNotesPage::PAGE_ID));
        ASSERT_NE(notes, nullptr);
        ASSERT_NE(children, nullptr);
        ASSERT_NE(notes->getNameText(), nullptr);
        ASSERT_NE(children->getViewer(), nullptr);
    }

    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    ItemListB &working() { return *editor->getContext()->getWorking(); }
    // Fetches the list by id through the DAO, so a test compares what was saved and not the
    // working copy the editor still holds.
    std::shared_ptr<ItemListB> reread()
    {
        return RecordDaoConstants::get().ITEM_LIST_B_DAO.findById(connection(), *stored->getId());
    }

    // Adds an entry through the page's wizard, the user typing its text.
    void addEntry(const QString &text)
    {
        // Queued before the click, because the wizard opens and is finished while the click is
        // handled. Only the text is typed; the key field stays blank.
        dialogs->finishDialog([text](QDialog &window) {
            QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("nameText")), text);
        });
        QTest::mouseClick(children->getButton(ChildListPage::ADD), Qt::LeftButton);
    }

    // Writes each row as text@position in the order the viewer shows, for example "plum@2", so one
    // comparison covers both order and numbering. A missing position appears as -1 and a missing
    // text as nothing, which makes either visible in a failure instead of stopping the test.
    std::vector<QString> textsInOrder()
    {
        std::vector<QString> texts;
        platform::TableViewer &viewer = *children->getViewer();
        for (int row = 0; row < viewer.getItemCount(); ++row) {
            const auto entry = std::dynamic_pointer_cast<ItemListEntryB>(viewer.getElementAt(row));
            texts.push_back(entry->getText().value_or(QString()) + QLatin1Char('@')
                + QString::number(entry->getPosition().value_or(-1)));
        }
        return texts;
    }

    // Sends the event straight to the field, so the focus handling runs at once and does not
    // depend on the test window being active.
    static void loseFocus(QWidget *field)
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &event);
    }

    std::shared_ptr<ItemListB> stored;
    // Plain pointers that own nothing: they must not be used once the editor is closed.
    TwoPageFormEditor *editor = nullptr;
    RecordNotesPage *notes = nullptr;
    ChildListPage *children = nullptr;
};

TEST_F(NotesListPagesTest, editsReachTheWorkingCopyAndTheEditorIsDirtyExactlyWhileTheyDiffer)
{
    QLineEdit *name = notes->getNameText();
    QPlainTextEdit *note = notes->getNoteText();
    EXPECT_EQ(name->maxLength(), NameNoteSection::NAME_LIMIT);
    EXPECT_EQ(children->getFirstText()->maxLength(), 40);
    EXPECT_EQ(children->getSecondText()->maxLength(), 40);
    // The text is set in one call instead of being typed, so the limit has to hold for inserted
    // text too, by cutting it and not by refusing it.
    note->setPlainText(QString(10005, u'n'));
    EXPECT_EQ(note->toPlainText().size(), NameNoteSection::NOTE_LIMIT);
    // Emptying the note also takes its record away, which brings the working copy back to the
    // stored state for the steps that follow.
    note->clear();
    EXPECT_EQ(working().getLookupItem(), nullptr);

    // The key lands behind "Garden". The editor reports the change while the page does not: the
    // dirty state comes from comparing the records and is not kept by the page, which is why a
    // backspace is enough to clear it.
    QTest::keyClicks(name, QStringLiteral("s"));
    EXPECT_EQ(working().getName(), QStringLiteral("Gardens"));
    EXPECT_TRUE(editor->isDirty());
    EXPECT_FALSE(notes->isDirty());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(editor->isDirty()) << "undone by hand is clean again";

    // A blanked title is written as it is, and comes back on focus loss.
    name->setText(QStringLiteral("   "));
    // Three spaces reach the record as an empty name. Only the loss of focus brings "Garden" back,
    // in the field and in the record.
    EXPECT_EQ(working().getName(), QString());
    loseFocus(name);
    EXPECT_EQ(name->text(), QStringLiteral("Garden"));
    EXPECT_EQ(working().getName(), QStringLiteral("Garden"));

    // Typing into an empty note makes the note; emptying it drops it.
    QTest::keyClicks(note, QStringLiteral("dig "));
    // The note was typed key by key; the trailing blank of "dig " is trimmed on the way into the
    // record.
    ASSERT_NE(working().getLookupItem(), nullptr);
    EXPECT_EQ(working().getLookupItem()->getName(), QStringLiteral("dig"));
    // Blanks and a line break count as empty, so the record is dropped. The stored list has no
    // note either, and the editor is clean again.
    note->setPlainText(QStringLiteral(" \n "));
    EXPECT_EQ(working().getLookupItem(), nullptr);
    EXPECT_FALSE(editor->isDirty());

    // Save, edit, save again: the second edit is what is stored.
    note->setPlainText(QStringLiteral("first"));
    // After this save the saved state must become the new base of the dirty comparison, or the
    // editor would stay dirty. It also stores a note, so the second save has to replace a text
    // that is already in the database.
    ASSERT_TRUE(page()->saveEditor(editor, false));
    EXPECT_FALSE(editor->isDirty());
    note->setPlainText(QStringLiteral("second"));
    name->setText(QStringLiteral("Orchard"));
    ASSERT_TRUE(editor->isDirty());
    ASSERT_TRUE(page()->saveEditor(editor, false));
    const auto saved = reread();
    EXPECT_EQ(saved->getName(), QStringLiteral("Orchard"));
    ASSERT_NE(saved->getLookupItem(), nullptr);
    EXPECT_EQ(saved->getLookupItem()->getName(), QStringLiteral("second"));
    // The title of the editor follows the saved name.
    EXPECT_EQ(editor->getPartName(), QStringLiteral("Orchard"));
}

TEST_F(NotesListPagesTest, picturesAreScaledByTheirLongerSideAndBadFilesChangeNothing)
{
    PictureSection &picture = *notes->getPictureSection();
    const int width = picture.getPictureWidth();
    const int height = picture.getPictureHeight();
    // The expected sizes below are computed from this width; at zero they would prove nothing.
    ASSERT_GT(width, 0);
    // Without a picture: the placeholder's size, clear and view off.
    EXPECT_EQ(platform::GridData::of(picture.getLabel()).widthHint, width);
    EXPECT_EQ(platform::GridData::of(picture.getLabel()).heightHint, height);
    EXPECT_FALSE(picture.getButton(PictureSection::CLEAR)->isEnabled());
    EXPECT_FALSE(picture.getButton(PictureSection::VIEW)->isEnabled());

    struct Row
    {
        const char *name;
        QSize file;
        QSize shown;
    };
    // The longer side takes the picture width in both directions, so a portrait is measured
    // against the width and not the height. The shorter side is half of it, rounded up: with a
    // width of 399, a file of 1000 by 500 is shown as 399 by 200.
    const Row rows[] = {
        { "landscape", { 1000, 500 }, { width, (width + 1) / 2 } },
        { "portrait", { 500, 1000 }, { (width + 1) / 2, width } },
        { "square", { 640, 640 }, { width, width } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QImage image(row.file, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Two dots in the file name show that only the last suffix is removed: "landscape.v1.png"
        // gives the name "landscape.v1".
        const QString path = dataDir.filePath(QLatin1String(row.name) + QStringLiteral(".v1.png"));
        ASSERT_TRUE(image.save(path));
        dialogs->answerPath(path);
        QTest::mouseClick(picture.getButton(PictureSection::LOAD), Qt::LeftButton);
        const auto &loaded = working().getImage();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getName(), QLatin1String(row.name) + QStringLiteral(".v1"));
        // The image data must be the bytes of the file, unchanged, while the scaled copy checked
        // next is a separate JPEG.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(loaded->getImageData(), file.readAll());
        QImage jpeg;
        // Naming the format makes the load fail for other data, and a missing scaled copy becomes
        // an empty array, which fails as well.
        ASSERT_TRUE(jpeg.loadFromData(loaded->getScaledImageData().value_or(QByteArray()), "JPEG"));
        EXPECT_EQ(jpeg.size(), row.shown);
        EXPECT_EQ(picture.getLabel()->pixmap().size(), row.shown);
        EXPECT_TRUE(picture.getButton(PictureSection::CLEAR)->isEnabled());
        EXPECT_TRUE(editor->isDirty());
    }

    // A file that is no picture, or none at all: a message, the record unchanged.
    const auto before = working().getImage()->copy();
    // The name ends in .png but the content is text, so the refusal has to come from decoding the
    // file and not from its suffix. The comparison uses a copy of the image record taken
    // beforehand, since a change made in place would not show through the same pointer.
    const QString garbage = dataDir.filePath(QStringLiteral("notes.png"));
    {
        // The inner block closes the file, so its bytes are written out before the page reads it.
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    // The first path exists but cannot be decoded; the second was never created.
    for (const QString &path : { garbage, dataDir.filePath(QStringLiteral("missing.png")) }) {
        // Resets the dialog counts, so that the single error expected below belongs to this path
        // alone.
        dialogs->clear();
        dialogs->answerPath(path);
        QTest::mouseClick(picture.getButton(PictureSection::LOAD), Qt::LeftButton);
        EXPECT_EQ(dialogs->count(Kind::Error), 1) << path.toStdString();
        EXPECT_TRUE(working().getImage()->deepEquals(before.get()));
    }

    // The stored list never had a picture, so clearing restores the placeholder and its size and
    // also makes the editor clean.
    QTest::mouseClick(picture.getButton(PictureSection::CLEAR), Qt::LeftButton);
    EXPECT_EQ(working().getImage(), nullptr);
    EXPECT_FALSE(picture.getButton(PictureSection::VIEW)->isEnabled());
    EXPECT_EQ(platform::GridData::of(picture.getLabel()).widthHint, width);
    EXPECT_EQ(platform::GridData::of(picture.getLabel()).heightHint, height);
    EXPECT_FALSE(editor->isDirty());
}

TEST(ListButtonRuleTest, removeUpAndDownFollowTheRowsAndTheSelection)
{
    // One case: the number of rows, the index of the selected one with -1 for none, and the
    // expected state of the three buttons.
    struct Row
    {
        int rows;
        int selected;
        bool remove, up, down;
    };
    // Remove needs a row but no selection. Up needs a selected row that is not the first. Down
    // needs at least two rows and is off only on the last of them, so 2 rows without a selection
    // give down but not up, and a single row gives neither.
    const Row rows[] = {
        { 0, -1, false, false, false },
        { 1, -1, true, false, false },
        { 1, 0, true, false, false },
        { 2, 0, true, false, true },
        { 2, 1, true, true, false },
        { 2, -1, true, false, true },
        { 3, 1, true, true, true },
    };
    for (const Row &row : rows) {
        const ListButtonRule rule = ListButtonRule::of(row.rows, row.selected);
        EXPECT_EQ(rule.remove, row.remove) << row.rows << "/" << row.selected;
        EXPECT_EQ(rule.up, row.up) << row.rows << "/" << row.selected;
        EXPECT_EQ(rule.down, row.down) << row.rows << "/" << row.selected;
    }
}

TEST_F(NotesListPagesTest, theChildListKeepsPositionsOneToNAndAnnouncesEachChange)
{
    // Pairs of the replaced flag and the kind. Declared before the subscription and therefore
    // destroyed after it, since the handler writes here by reference.
    std::vector<std::pair<bool, QString>> announced;
    auto subscription = activator.getEventAdmin().subscribe(
        QStringLiteral("com/brantisle/quillmere/items/ItemListB/%1").arg(*stored->getId()),
        [&](const platform::Event &event) {
            announced.emplace_back(
                event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED)).toBool(),
                event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND)).toString());
        });
    // A list without entries is null here, not an empty list; the end of this test expects the
    // same after the last removal.
    ASSERT_EQ(working().getEntries(), nullptr);
    EXPECT_FALSE(children->getButton(ChildListPage::REMOVE)->isEnabled());

    addEntry(QStringLiteral("apple"));
    ASSERT_NE(working().getEntries(), nullptr);
    EXPECT_EQ(textsInOrder(), std::vector<QString> { "apple@1" });
    // A new entry carries the id of its list as its number, and the key left blank in the wizard
    // is filled from the text.
    EXPECT_EQ(working().getEntries()->front()->getNumber(), stored->getId());
    EXPECT_EQ(working().getEntries()->front()->getKeyText(), QStringLiteral("apple"));
    EXPECT_EQ(notes->getItemsViewer()->getItemCount(), 1) << "the notes page took the new list";
    // A duplicate in another letter case is refused; a cancelled wizard adds nothing.
    addEntry(QStringLiteral("APPLE"));
    // Closes the wizard unfinished; the click that follows must not add a row.
    dialogs->cancelDialog();
    QTest::mouseClick(children->getButton(ChildListPage::ADD), Qt::LeftButton);
    addEntry(QStringLiteral("pear"));
    addEntry(QStringLiteral("plum"));
    EXPECT_EQ(textsInOrder(), (std::vector<QString> { "apple@1", "pear@2", "plum@3" }));
    // Five clicks on the add button, three events: the duplicate and the cancelled wizard announce
    // nothing.
    EXPECT_EQ(announced.size(), 3u);

    // Selected: the new entry, the last row; its texts are shown and edited.
    EXPECT_EQ(children->getFirstText()->text(), QStringLiteral("plum"));
    EXPECT_TRUE(children->getButton(ChildListPage::UP)->isEnabled());
    EXPECT_FALSE(children->getButton(ChildListPage::DOWN)->isEnabled());
    // The key is trimmed before it is stored.
    children->getSecondText()->setText(QStringLiteral(" p3 "));
    EXPECT_EQ(working().getEntries()->back()->getKeyText(), QStringLiteral("p3"));
    // An emptied field is not written: the record keeps the last text and key it accepted.
    children->getFirstText()->clear();
    EXPECT_EQ(working().getEntries()->back()->getText(), QStringLiteral("plum"));
    children->getSecondText()->clear();
    EXPECT_EQ(working().getEntries()->back()->getKeyText(), QStringLiteral("p3"))
        << "a stored entry needs its key";
    // The entries are saved by key: another entry's key is refused and marked.
    children->getSecondText()->setText(QStringLiteral(" pear"));
    // " pear" is trimmed before it is compared, so it collides with the key of the second entry.
    // The record stays at "p3", and the field explains the refusal by its mark and its tool tip.
    EXPECT_EQ(working().getEntries()->back()->getKeyText(), QStringLiteral("p3"));
    EXPECT_TRUE(children->getSecondText()->property("invalidInput").toBool());
    EXPECT_FALSE(children->getSecondText()->toolTip().isEmpty());
    // No other entry has the key "plum", so it is accepted and the mark goes.
    children->getSecondText()->setText(QStringLiteral("plum"));
    EXPECT_EQ(working().getEntries()->back()->getKeyText(), QStringLiteral("plum"));
    EXPECT_FALSE(children->getSecondText()->property("invalidInput").toBool());
    // Refused once more, this time to leave a marked field behind when the selection moves. The
    // mark belongs to the rejected input and must not carry over to the entry shown next.
    children->getSecondText()->setText(QStringLiteral("pear"));
    children->getViewer()->setSelection(
        platform::ElementList { children->getViewer()->getElementAt(0) }, true);
    EXPECT_FALSE(children->getSecondText()->property("invalidInput").toBool())
        << "another entry shows unmarked";
    children->getViewer()->setSelection(
        platform::ElementList { children->getViewer()->getElementAt(2) }, true);

    // Drops the events so far, so that the move is counted alone.
    announced.clear();
    // The third row moves up: "plum" goes from 3 to 2 and "pear" takes 3. That is one event for
    // the whole move, with the replaced flag off.
    QTest::mouseClick(children->getButton(ChildListPage::UP), Qt::LeftButton);
    EXPECT_EQ(textsInOrder(), (std::vector<QString> { "apple@1", "plum@2", "pear@3" }));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FALSE(announced[0].first);
    EXPECT_EQ(announced[0].second, QLatin1String(ChildListPage::ITEMS_KIND));

    // Removing the first renumbers the rest; a refused confirmation removes nothing.
    children->getViewer()->setSelection(
        platform::ElementList { children->getViewer()->getElementAt(0) }, true);
    // Each click on remove uses up one queued answer, here the refusal and then the consent.
    dialogs->answer(false);
    QTest::mouseClick(children->getButton(ChildListPage::REMOVE), Qt::LeftButton);
    EXPECT_EQ(textsInOrder().size(), 3u);
    dialogs->answer(true);
    QTest::mouseClick(children->getButton(ChildListPage::REMOVE), Qt::LeftButton);
    EXPECT_EQ(textsInOrder(), (std::vector<QString> { "plum@1", "pear@2" }));
    ASSERT_TRUE(page()->saveEditor(editor, false));
    const auto saved = reread();
    ASSERT_NE(saved->getEntries(), nullptr);
    EXPECT_EQ(saved->getEntries()->size(), 2u);

    // Adding after a removal never repeats a number; removing all leaves no list.
    addEntry(QStringLiteral("quince"));
    EXPECT_EQ(textsInOrder(), (std::vector<QString> { "plum@1", "pear@2", "quince@3" }));
    // No row is selected between the rounds: remove stays enabled as long as there are rows, and
    // each round takes one confirmation.
    for (int i = 0; i < 3; ++i) {
        dialogs->answer(true);
        QTest::mouseClick(children->getButton(ChildListPage::REMOVE), Qt::LeftButton);
    }
    EXPECT_EQ(working().getEntries(), nullptr);
    // Taking out the last entry announces a replaced list, unlike the move above, and the notes
    // page empties its own view of the entries.
    EXPECT_TRUE(announced.back().first);
    EXPECT_EQ(notes->getItemsViewer()->getItemCount(), 0);
    EXPECT_FALSE(children->getButton(ChildListPage::REMOVE)->isEnabled());
    EXPECT_FALSE(children->getDetailsSection()->isExpanded());
    ASSERT_TRUE(page()->saveEditor(editor, false));
    EXPECT_EQ(reread()->getEntries(), nullptr);
    // The script for "APPLE" is the one left over, because its wizard could not be finished; the
    // other scripts and answers were used up.
    EXPECT_EQ(dialogs->unanswered(), 1) << "the refused duplicate";
}

// The wizard refuses a key another entry of the list has, a blank key standing
// for the name it then becomes; the entries would otherwise stand for one another.
TEST_F(NotesListPagesTest, theAddWizardRefusesAKeyAnotherEntryHas)
{
    // Gives the entry "apple" the key "pear". Name and key now differ, so the cases below can
    // collide only through the key; no entry is named "pear".
    addEntry(QStringLiteral("apple"));
    children->getSecondText()->setText(QStringLiteral("pear"));
    ASSERT_EQ(working().getEntries()->front()->getKeyText(), QStringLiteral("pear"));

    struct Case
    {
        QString name;
        QString key;
        bool added;
    };
    const Case cases[] = {
        { QStringLiteral("pear"), QString(), false }, // the blank key would be "pear"
        { QStringLiteral("plum"), QStringLiteral(" pear "), false },
        { QStringLiteral("quince"), QStringLiteral("PEAR"), true }, // keys keep their case
        { QStringLiteral("sloe"), QStringLiteral("s1"), true },
    };
    // The count starts at 1 for the entry added above. Over the four cases the expected entries go
    // 1, 1, 2, 3 and the refusals 1, 2, 2, 2.
    std::size_t expected = 1;
    int refused = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        dialogs->finishDialog([&c](QDialog &window) {
            QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("nameText")), c.name);
            QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("secondText")), c.key);
        });
        QTest::mouseClick(children->getButton(ChildListPage::ADD), Qt::LeftButton);
        expected += c.added ? 1 : 0;
        refused += c.added ? 0 : 1;
        EXPECT_EQ(working().getEntries()->size(), expected);
        EXPECT_EQ(dialogs->unanswered(), refused) << "a refused page cannot be finished";
    }
    // Entries are stored by key, so reading back all 3 shows that none took the place of another,
    // "pear" and "PEAR" included.
    ASSERT_TRUE(page()->saveEditor(editor, false));
    EXPECT_EQ(reread()->getEntries()->size(), expected);
}

TEST_F(NotesListPagesTest, closingTheEditorEndsThePagesSubscriptions)
{
    // Without this the checks after the close would also pass for pages that had never subscribed.
    EXPECT_TRUE(notes->isSubscribed());
    EXPECT_TRUE(children->isSubscribed());
    // Closing may destroy the page. The guarded pointer turns null in that case, and only a page
    // that still exists is asked about its subscription.
    QPointer<RecordNotesPage> notesPage(notes);
    ASSERT_TRUE(page()->closeEditor(editor, false));
    QApplication::processEvents();
    if (notesPage) {
        EXPECT_FALSE(notesPage->isSubscribed());
    }
    // Announcing the list after the close reaches nobody.
    QVariantHash properties;
    properties.insert(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND), "entries");
    // No expectation follows: the event is sent to run whatever handlers are left, and one that
    // still used a destroyed page could crash here.
    activator.getEventAdmin().sendEvent(
        { QStringLiteral("com/brantisle/quillmere/items/ItemListB/%1").arg(*stored->getId()),
            properties });
}

} // namespace quillmere::test
