/*
 * Exercises the first page of the three-page editor against the working record: each test edits a
 * widget or sends an event, then compares the widget, the record and the editor's dirty state.
 * SetUp opens a new editor for every test, and file choices are answered by scripted dialogs, so
 * nothing waits for a user. Several tests undo their edits to show that the dirty state follows
 * the comparison with the saved record, not the mere fact of an edit.
 */
#include "editors/ThreePageEditorFixture.h"

#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/ImageRecord.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace quillmere::test {

namespace {

class ThreePageEditorFirstPageTest : public ThreePageEditorFixture
{
protected:
    void SetUp() override
    {
        // This override replaces the fixture's own SetUp, so that must be called explicitly,
        // before open(). A fatal assertion in SetUp keeps the test body from running, which is why
        // the tests use editor and first without null checks.
        ThreePageEditorFixture::SetUp();
        editor = open();
        ASSERT_NE(editor, nullptr);
        first = firstPage(editor);
        ASSERT_NE(first, nullptr);
    }

    // Asks the context anew on each call and dereferences the result, so it needs an open editor
    // with a working record.
    DetailProfileRecord &working() { return *editor->getContext()->getWorkingRecord(); }

    // Writes a single-coloured image into the temporary directory and returns its path. The format
    // is PNG whatever suffix the name has.
    QString writeImage(const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = files.filePath(name);
        image.save(path, "PNG");
        return path;
    }

    ThreePageFormEditor *editor = nullptr;
    ThreePageEditorFirstPage *first = nullptr;
    // The directory and the files in it are removed when the fixture object is destroyed after
    // each test.
    QTemporaryDir files;
};

} // namespace

TEST_F(ThreePageEditorFirstPageTest, showsTheRecordAndHoldsEachTextToItsLimit)
{
    EXPECT_EQ(first->getNameText()->text(), QStringLiteral("Parent"));
    EXPECT_EQ(first->getTextField(ThreePageEditorFirstPage::Description)->text(),
        QStringLiteral("Dark and dry"));
    EXPECT_EQ(first->getFirstViewer()->getCombo()->currentText(), QStringLiteral("Blend"));
    EXPECT_EQ(first->getSecondViewer()->getCombo()->currentText(), QStringLiteral("Estate"));
    EXPECT_EQ(first->getChoice(0)->currentIndex(), 3);
    EXPECT_EQ(first->getChoiceValue(0)->text(), QStringLiteral("3"));
    // Index -1 is Qt's "nothing selected", which keeps a choice without a value apart from one set
    // to the entry at index 0.
    EXPECT_EQ(first->getChoice(1)->currentIndex(), -1);
    EXPECT_EQ(first->getViewer()->getItemCount(), 1);
    EXPECT_EQ(first->getViewer()->getColumnText(first->getViewer()->getElementAt(0), 1),
        QStringLiteral("2.5"));

    const struct
    {
        QLineEdit *field;
        int limit;
    } fields[] = {
        { first->getNameText(), 70 },
        { first->getTextField(ThreePageEditorFirstPage::Description), 40 },
        { first->getTextField(ThreePageEditorFirstPage::Code), 10 },
        { first->getTextField(ThreePageEditorFirstPage::Origin), 40 },
        { first->getTextField(ThreePageEditorFirstPage::Remark), 50 },
        { first->getTextField(ThreePageEditorFirstPage::Source), 50 },
    };
    for (const auto &row : fields) {
        SCOPED_TRACE(row.field->objectName().toStdString());
        row.field->setText(QString(row.limit + 5, QLatin1Char('x')));
        EXPECT_EQ(row.field->text().size(), row.limit);
    }
    // QPlainTextEdit has no maximum length of its own, unlike QLineEdit, so the page has to cut
    // the text itself. Of 10010 characters 10000 remain, and the record must get the cut text too.
    first->getNoteText()->setPlainText(QString(10010, QLatin1Char('n')));
    EXPECT_EQ(first->getNoteText()->toPlainText().size(), 10000);
    EXPECT_EQ(working().getSecondPart()->getName()->size(), 10000);
    EXPECT_FALSE(first->isDirty()) << "the page itself is never dirty";
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(ThreePageEditorFirstPageTest, writesTrimmedTextsAbsentWhenBlankAndRestoresABlankName)
{
    QLineEdit *origin = first->getTextField(ThreePageEditorFirstPage::Origin);
    origin->setText(QStringLiteral("  Hills  "));
    EXPECT_EQ(working().getThirdText(), QStringLiteral("Hills"));
    origin->setText(QStringLiteral("   "));
    EXPECT_EQ(working().getThirdText(), std::nullopt);
    // The blank text has become nullopt, as in the saved record, so the two edits cancel out and
    // the editor is clean again.
    EXPECT_FALSE(editor->isDirty());

    first->getNoteText()->setPlainText(QStringLiteral("a note"));
    EXPECT_EQ(working().getSecondPart()->getName(), QStringLiteral("a note"));
    // The note's part is created in the working record alone; the saved state must not share it,
    // or the comparison would find no difference.
    EXPECT_EQ(editor->getContext()->getSavedState()->getSecondPart(), nullptr);
    first->getNoteText()->setPlainText(QString());
    // Emptying the note removes the whole part and does not leave one with an empty name.
    EXPECT_EQ(working().getSecondPart(), nullptr);

    first->getFlag(0)->setChecked(true);
    EXPECT_EQ(working().getFirstFlag(), true);
    first->getFlag(0)->setChecked(false);
    EXPECT_FALSE(editor->isDirty()) << "unticking what was unset restores it";

    first->getNameText()->setFocus();
    first->getNameText()->setText(QStringLiteral(" "));
    // Moving the focus to another field makes the name field lose it, which triggers the restore;
    // the pending events are then processed before the check.
    first->getTextField(ThreePageEditorFirstPage::Origin)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(first->getNameText()->text(), QStringLiteral("Parent"));
}

TEST_F(ThreePageEditorFirstPageTest, theSecondReferenceAppliesOnlyUnderTheFirstWithIdTen)
{
    QComboBox *firstCombo = first->getFirstViewer()->getCombo();
    QComboBox *secondCombo = first->getSecondViewer()->getCombo();
    EXPECT_TRUE(secondCombo->isEnabled());

    // "Single" has id 11, not 10, so the second combo is disabled and emptied and its link is
    // dropped from the record as well. Otherwise the record would keep a reference that the user
    // could no longer change.
    choose(firstCombo, QStringLiteral("Single"));
    EXPECT_FALSE(secondCombo->isEnabled());
    EXPECT_EQ(secondCombo->currentIndex(), -1);
    EXPECT_EQ(working().getSecondLink(), nullptr);
    EXPECT_EQ(working().getFirstLink()->getId(), 11);

    choose(firstCombo, QStringLiteral("Blend"));
    EXPECT_TRUE(secondCombo->isEnabled());
    choose(secondCombo, QStringLiteral("Reserve"));
    EXPECT_EQ(working().getSecondLink()->getId(), 2);

    // A list event gives the combos their lists again and keeps each choice.
    for (const char *topic : { RecordRegistry::TOPIC_FLAGGED_LOOKUP_C,
             RecordRegistry::TOPIC_FLAGGED_LOOKUP_D, RecordRegistry::TOPIC_FLAGGED_LOOKUP_E })
        activator.getEventAdmin().sendEvent({ QString::fromLatin1(topic), {} });
    EXPECT_EQ(firstCombo->currentText(), QStringLiteral("Blend"));
    EXPECT_EQ(secondCombo->currentText(), QStringLiteral("Reserve"));
    EXPECT_EQ(first->getThirdViewer()->getCombo()->currentText(), QStringLiteral("South"));
    // Refilling a combo can briefly clear its selection; the link must still be id 2, so the
    // refill has not been written to the record as an edit.
    EXPECT_EQ(working().getSecondLink()->getId(), 2);
}

TEST_F(ThreePageEditorFirstPageTest, scalesAChosenPictureToTheTargetEdgeWithFractionsCut)
{
    // The longer side becomes 300 and the other keeps the ratio with its fraction dropped: 1000 by
    // 333 gives 333 * 300 / 1000 = 99.9, hence 99 and not 100.
    const struct
    {
        QSize source;
        QSize scaled;
    } sizes[] = {
        { { 4000, 3000 }, { 300, 225 } },
        { { 3000, 4000 }, { 225, 300 } },
        { { 500, 500 }, { 300, 300 } },
        { { 1000, 333 }, { 300, 99 } },
    };
    for (const auto &row : sizes)
        EXPECT_EQ(OpenImageListener::scaledSize(row.source, 300), row.scaled) << row.source.width();

    const int target = first->getImageSize().width();
    // The answer must be queued before the click, because the click asks for the file and uses the
    // answer at once.
    dialogs->answerPath(writeImage(QStringLiteral("harbour.png"), 400, 300));
    QTest::mouseClick(first->getImageButton(0), Qt::LeftButton);
    const std::shared_ptr<ImageRecord> &picture = working().getFirstPart();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), QStringLiteral("harbour"));
    ASSERT_TRUE(picture->getImageData().has_value());
    // The record keeps the picture at its full 400 by 300 next to the scaled copy, whose longer
    // side equals the page's image width.
    EXPECT_EQ(platform::ImageScaler::decode(*picture->getImageData()).size(), QSize(400, 300));
    ASSERT_TRUE(picture->getScaledImageData().has_value());
    EXPECT_TRUE(picture->getScaledImageData()->startsWith("\xFF\xD8")) << "a JPEG";
    EXPECT_EQ(platform::ImageScaler::decode(*picture->getScaledImageData()).size(),
        QSize(target, target * 3 / 4));
    EXPECT_TRUE(editor->isDirty());
    EXPECT_TRUE(first->getImageButton(2)->isEnabled());

    // A file that is no picture is reported and changes nothing.
    const QString text = files.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some words");
    // Closing flushes the words to disk before the page reads the file. The name ends in .png, so
    // only the content can give it away.
    file.close();
    dialogs->answerPath(text);
    QTest::mouseClick(first->getImageButton(0), Qt::LeftButton);
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 1);
    EXPECT_EQ(working().getFirstPart(), picture);
    EXPECT_EQ(picture->getName(), QStringLiteral("harbour"));

    // Removing the picture takes the record back to its saved state, so the editor is clean and
    // the button that needs a picture is disabled.
    QTest::mouseClick(first->getImageButton(2), Qt::LeftButton);
    EXPECT_EQ(working().getFirstPart(), nullptr);
    EXPECT_FALSE(first->getImageButton(1)->isEnabled());
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(ThreePageEditorFirstPageTest, rebuildsItsItemRowsWhenTheItemsPageAnnouncesAChange)
{
    // Setting the items directly on the record tells no page about it. The event carries no data,
    // so the first page has to read the items from the record again to arrive at 0 rows.
    working().setFirstItems(nullptr);
    activator.getEventAdmin().sendEvent({ editor->getSecondPage()->itemsTopic(), {} });
    EXPECT_EQ(first->getViewer()->getItemCount(), 0);
}

} // namespace quillmere::test
