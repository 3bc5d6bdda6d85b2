#include "editors/ThreePageEditorFixture.h"

#include "model/CaptionedImageRecord.h"
#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "platform/base/ImageScaler.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace quillmere::test {

namespace {

class EntryPicturesPageTest : public ThreePageEditorFixture
{
protected:
    void SetUp() override
    {
        ThreePageEditorFixture::SetUp();
        EntryPicturesPage::setPictureSource([this](QWidget *) { return nextPicture(); });
        editor = open();
        ASSERT_NE(editor, nullptr);
        pictures = picturesPage(editor);
        ASSERT_NE(pictures, nullptr);
    }

    void TearDown() override
    {
        EntryPicturesPage::setPictureSource(nullptr);
        ThreePageEditorFixture::TearDown();
    }

    // The next picture the add button gets: named by its number, with a note.
    std::shared_ptr<ImageRecord> nextPicture()
    {
        auto picture = std::make_shared<ImageRecord>();
        picture->setName(QStringLiteral("p%1").arg(++made));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        picture->setImageData(platform::ImageScaler::encodeJpeg(image));
        picture->setScaledImageData(picture->getImageData());
        auto note = std::make_shared<LookupItem>();
        note->setName(QStringLiteral("note %1").arg(made));
        picture->setLookupItem(note);
        return picture;
    }

    DetailProfileRecord &working() { return *editor->getContext()->getWorkingRecord(); }

    void addPictures(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(pictures->addPicture());
    }

    // The picture names in displayed order with their positions, e.g. "1 p2".
    QStringList shown() const
    {
        QStringList rows;
        platform::TableViewer *viewer = pictures->getViewer();
        for (int row = 0; row < viewer->getItemCount(); ++row) {
            const platform::ObjectPtr element = viewer->getElementAt(row);
            rows << viewer->getColumnText(element, 0) + QLatin1Char(' ')
                    + viewer->getColumnText(element, 1);
        }
        return rows;
    }

    ThreePageFormEditor *editor = nullptr;
    EntryPicturesPage *pictures = nullptr;
    int made = 0;
};

} // namespace

TEST_F(EntryPicturesPageTest, removesAndMovesBySelectionKeepingPositionsOneToN)
{
    const struct
    {
        const char *action;
        int count;
        int selected;
        QStringList after;
    } cases[] = {
        { "remove", 3, 0, { "1 p2", "2 p3" } },
        { "remove", 3, 1, { "1 p1", "2 p3" } },
        { "remove", 3, 2, { "1 p1", "2 p2" } },
        { "up", 3, 1, { "1 p2", "2 p1", "3 p3" } },
        { "up", 3, 0, { "1 p1", "2 p2", "3 p3" } },
        { "down", 3, 1, { "1 p1", "2 p3", "3 p2" } },
        { "down", 3, 2, { "1 p1", "2 p2", "3 p3" } },
        { "down", 1, 0, { "1 p1" } },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.action) + " " + std::to_string(row.selected));
        working().setSecondItems(nullptr);
        pictures->getViewer()->refresh();
        made = 0;
        editor->setDirty(false);
        addPictures(row.count);
        pictures->selectRow(row.selected);
        const int n = row.count;
        const int s = row.selected;
        EXPECT_EQ(pictures->getTableButton(2)->isEnabled(), n >= 2 && s >= 1);
        EXPECT_EQ(pictures->getTableButton(3)->isEnabled(), n > 1 && s < n - 1);
        const bool changes = QLatin1String(row.action) == QLatin1String("remove")
            || (QLatin1String(row.action) == QLatin1String("up") ? s >= 1 : s < n - 1);
        editor->getContext()->acceptCopy();
        editor->setDirty(false);
        if (QLatin1String(row.action) == QLatin1String("remove")) {
            dialogs->answer(true);
            QTest::mouseClick(pictures->getTableButton(1), Qt::LeftButton);
        } else {
            (QLatin1String(row.action) == QLatin1String("up") ? pictures->moveUp()
                                                             : pictures->moveDown());
        }
        EXPECT_EQ(shown(), row.after);
        EXPECT_EQ(editor->isDirty(), changes);
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(EntryPicturesPageTest, addsWithTheNoteAsCaptionAndEditsAndClearsTheDescription)
{
    EXPECT_TRUE(pictures->getPreviewSection()->isHidden());
    addPictures(2);
    const auto &list = working().getSecondItems();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->back()->getPosition(), 2);
    EXPECT_EQ(pictures->getSelectedPicture(), list->back());
    EXPECT_EQ(pictures->getDescriptionText()->toPlainText(), QStringLiteral("note 2"));
    EXPECT_FALSE(pictures->showsPlaceholder());
    EXPECT_EQ(pictures->getPreviewLabel()->pixmap().size(),
        EntryPicturesPage::previewSizeFor(QSize(40, 30), pictures->getPreviewSize().width()));
    EXPECT_TRUE(editor->isDirty());

    pictures->getDescriptionText()->setPlainText(QStringLiteral("  On the quay  "));
    EXPECT_EQ(list->back()->getCaption()->getName(), QStringLiteral("On the quay"));
    pictures->getDescriptionText()->setPlainText(QStringLiteral("   "));
    EXPECT_EQ(list->back()->getCaption(), nullptr) << "a cleared description removes the caption";

    // Without an image: the placeholder, and nothing to clear or view.
    QTest::mouseClick(pictures->getPreviewButton(1), Qt::LeftButton);
    EXPECT_EQ(list->back()->getImage(), nullptr);
    EXPECT_TRUE(pictures->showsPlaceholder());
    EXPECT_FALSE(pictures->getPreviewButton(1)->isEnabled());
    EXPECT_FALSE(pictures->getPreviewButton(2)->isEnabled());
    pictures->selectRow(0);
    EXPECT_TRUE(pictures->getPreviewButton(2)->isEnabled());

    EXPECT_TRUE(save(editor));
    EXPECT_EQ(storedValue("SELECT COUNT(*) FROM captioned_image_record WHERE parent_id = ?",
                  PARENT_ID),
        2);
}

TEST_F(EntryPicturesPageTest, addWithoutASourceGoesThroughThePictureWizardAndANonPictureIsRefused)
{
    using Kind = platform::DialogServiceScripted::Kind;
    EntryPicturesPage::setPictureSource(nullptr);
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("Quay.png"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, "PNG"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    dialogs->finishDialog([](QDialog &w) {
        w.findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
        w.findChild<QLineEdit *>(QStringLiteral("nameField"))->setText(QStringLiteral("Quay at dusk"));
        w.findChild<QPlainTextEdit *>(QStringLiteral("noteField"))
            ->setPlainText(QStringLiteral(" low tide "));
    });
    dialogs->answerPath(path);
    QTest::mouseClick(pictures->getTableButton(0), Qt::LeftButton);
    const auto &list = working().getSecondItems();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1U);
    const auto &added = list->front();
    ASSERT_NE(added->getImage(), nullptr);
    EXPECT_EQ(added->getImage()->getName(), QStringLiteral("Quay at dusk"));
    EXPECT_EQ(added->getImage()->getImageData(), bytes);
    ASSERT_NE(added->getCaption(), nullptr) << "the wizard's note becomes the caption";
    EXPECT_EQ(added->getCaption()->getName(), QStringLiteral("low tide"));
    EXPECT_EQ(added->getPosition(), 1);
    EXPECT_TRUE(editor->isDirty());

    editor->getContext()->acceptCopy();
    editor->setDirty(false);
    dialogs->cancelDialog([](QDialog &w) {
        w.findChild<QPushButton *>(QStringLiteral("browseButton"))->click();
    });
    dialogs->answerPath(path);
    QTest::mouseClick(pictures->getTableButton(0), Qt::LeftButton);
    ASSERT_TRUE(working().getSecondItems());
    EXPECT_EQ(working().getSecondItems()->size(), 1U) << "a cancelled wizard adds nothing";
    EXPECT_FALSE(editor->isDirty());

    // Choosing a file that is no picture for the selected one keeps its picture.
    pictures->selectRow(0);
    const std::shared_ptr<ImageRecord> shown = working().getSecondItems()->front()->getImage();
    ASSERT_NE(shown, nullptr);
    const std::optional<QByteArray> preview = shown->getScaledImageData();
    const QString notAPicture = files.filePath(QStringLiteral("notes.jpg"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture at all");
    text.close();
    dialogs->answerPath(notAPicture);
    QTest::mouseClick(pictures->getPreviewButton(0), Qt::LeftButton);
    EXPECT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_EQ(working().getSecondItems()->front()->getImage(), shown);
    EXPECT_EQ(shown->getScaledImageData(), preview);
    EXPECT_EQ(shown->getName(), QStringLiteral("Quay at dusk"));
    EXPECT_FALSE(editor->isDirty());
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(EntryPicturesPageTest, previewSizesCutUprightPicturesAndRoundWideOnes)
{
    const struct
    {
        QSize picture;
        QSize preview;
    } sizes[] = {
        { { 300, 400 }, { 225, 300 } },
        { { 299, 300 }, { 299, 300 } },
        { { 100, 100 }, { 300, 300 } },
        { { 400, 301 }, { 300, 226 } },  // 225.75 rounds up
        { { 700, 301 }, { 300, 129 } },  // 129.0
    };
    for (const auto &row : sizes)
        EXPECT_EQ(EntryPicturesPage::previewSizeFor(row.picture, 300), row.preview)
            << row.picture.width() << "x" << row.picture.height();
}

} // namespace quillmere::test
