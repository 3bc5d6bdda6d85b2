// The picture viewer: its window from the screen, the fitted picture, the
// navigation and what it keeps of the pictures' bytes.
#include "editors/PictureViewerDialog.h"
#include "core/RecordDaoConstants.h"
#include "model/ImageRecord.h"
#include "workbench/HandlerFixture.h"

#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace quillmere::test {

namespace {

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::shared_ptr<ImageRecord> givenPicture(int width, int height)
{
    auto picture = std::make_shared<ImageRecord>();
    picture->setImageData(pngBytes(width, height));
    return picture;
}

} // namespace

TEST(PictureViewerSizesTest, WindowAndPictureFitTheirSpace)
{
    struct Case
    {
        QSize given, space, expected;
    };
    // The window: the largest 4:3 box within the screen less 100 pixels.
    for (const Case &c : { Case { {}, { 1920, 1080 }, { 1304, 980 } },
             Case { {}, { 1024, 768 }, { 888, 668 } }, Case { {}, { 1300, 2000 }, { 1200, 900 } } })
        EXPECT_EQ(PictureViewerDialog::shellSizeFor(c.space), c.expected) << c.space.width();
    // The picture: both sides within the view, proportions kept.
    for (const Case &c : { Case { { 4000, 3000 }, { 1254, 880 }, { 1173, 880 } },
             Case { { 3000, 1000 }, { 1254, 880 }, { 1254, 418 } },
             Case { { 500, 500 }, { 1254, 880 }, { 880, 880 } },
             Case { { 600, 1200 }, { 1254, 880 }, { 440, 880 } } })
        EXPECT_EQ(PictureViewerDialog::fittedSize(c.given, c.space), c.expected)
            << c.given.width() << "x" << c.given.height();
}

class PictureViewerDialogTest : public HandlerFixture
{
protected:
    // A stored picture, handed over without its file bytes as callers do.
    std::shared_ptr<ImageRecord> storedPicture(int width, int height)
    {
        ImageRecord stored;
        stored.setName(QStringLiteral("stored"));
        stored.setImageData(pngBytes(width, height));
        stored.setScaledImageData(pngBytes(10, 10));
        RecordDaoConstants::get().STATEMENT_CACHE_DAO.insert(connection(), stored);
        connection().commit();
        ImageRecord idOnly;
        idOnly.setId(stored.getId());
        return PictureViewerDialog::viewingCopy(idOnly);
    }
};

TEST_F(PictureViewerDialogTest, WindowIsSizedAndCentredFromTheScreen)
{
    dialogs->setScreenBounds(QRect(0, 0, 1920, 1080));
    PictureViewerDialog dialog(
        nullptr, QStringLiteral("Pictures"), { givenPicture(4000, 3000) }, 0);
    dialog.create();
    QDialog *shell = dialog.getShell();
    EXPECT_EQ(shell->size(), QSize(1304, 980));
    EXPECT_EQ(shell->pos(), QPoint(308, 50));
    EXPECT_FALSE(shell->isModal());
    EXPECT_EQ(dialog.getViewSize(), QSize(1254, 880));
    EXPECT_EQ(dialog.getPictureLabel()->size(), QSize(1173, 880));
    EXPECT_EQ(dialog.getPictureLabel()->pixmap().size(), QSize(1173, 880));
    for (QPushButton *button : { dialog.getPreviousButton(), dialog.getNextButton() })
        EXPECT_EQ(button->size(), QSize(55, 55));
}

TEST_F(PictureViewerDialogTest, NavigationFollowsThePosition)
{
    PictureViewerDialog single(nullptr, {}, { givenPicture(20, 10) }, 0);
    single.create();
    EXPECT_FALSE(single.getPreviousButton()->isEnabled());
    EXPECT_FALSE(single.getNextButton()->isEnabled());

    PictureViewerDialog three(
        nullptr, {}, { givenPicture(20, 10), givenPicture(10, 20), givenPicture(30, 30) }, 0);
    three.create();
    EXPECT_FALSE(three.getPreviousButton()->isEnabled());
    EXPECT_TRUE(three.getNextButton()->isEnabled());
    three.getNextButton()->click();
    three.getNextButton()->click();
    EXPECT_EQ(three.getIndex(), 2);
    EXPECT_TRUE(three.getPreviousButton()->isEnabled());
    EXPECT_FALSE(three.getNextButton()->isEnabled());
}

TEST_F(PictureViewerDialogTest, BytesReadForShowingAreDroppedOnMovingOn)
{
    const auto given = givenPicture(40, 30);
    const QByteArray givenBytes = *given->getImageData();
    const auto stored = storedPicture(30, 40);
    ASSERT_FALSE(stored->getImageData());
    const auto last = givenPicture(10, 10);

    PictureViewerDialog dialog(nullptr, {}, { given, stored, last }, 0);
    dialog.create();
    dialog.getNextButton()->click();
    EXPECT_TRUE(stored->getImageData());
    EXPECT_FALSE(dialog.getPictureLabel()->pixmap().isNull());
    dialog.getNextButton()->click();
    EXPECT_FALSE(stored->getImageData());
    EXPECT_EQ(given->getImageData(), givenBytes);
    EXPECT_TRUE(last->getImageData());
}

TEST_F(PictureViewerDialogTest, UnreadableBytesShowANoticeInstead)
{
    auto broken = std::make_shared<ImageRecord>();
    broken->setImageData(QByteArray("not a picture"));
    PictureViewerDialog dialog(nullptr, {}, { givenPicture(20, 20), broken }, 0);
    dialog.create();
    dialog.getNextButton()->click();
    EXPECT_TRUE(dialog.getPictureLabel()->pixmap().isNull());
    EXPECT_FALSE(dialog.getPictureLabel()->text().isEmpty());
    dialog.getPreviousButton()->click();
    EXPECT_FALSE(dialog.getPictureLabel()->pixmap().isNull());

    // An empty list or a position outside it opens nothing.
    PictureViewerDialog::view(nullptr, {}, {}, 0);
    PictureViewerDialog::view(nullptr, {}, { broken }, 1);
    EXPECT_TRUE(dialogs->calls().empty());
}

} // namespace quillmere::test
