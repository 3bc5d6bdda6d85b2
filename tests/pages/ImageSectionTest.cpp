#include "DetailsPageFixture.h"

#include "model/ImageRecord.h"
#include "model/PositionedImageItemA.h"
#include "pages/ImageDataConverter.h"
#include "pages/ImageSection.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/forms/TableWrapLayout.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

// An image section 300 pixels wide on one measure item.
class ImageSectionTest : public DetailsPageFixture
{
protected:
    void SetUp() override
    {
        DetailsPageFixture::SetUp();
        auto *holder = new QWidget(form->getBody());
        form->getBody()->layout()->addWidget(holder);
        new platform::TableWrapLayout(holder);
        section = std::make_unique<ImageSection>(managedForm.get(), holder, 300, 200);
        section->setBinding({
            [this] { return measure->getSubItems(); },
            [this](RecordList<PositionedImageItemA> list) { measure->setSubItems(list); },
            [this] { return measure->getId(); },
            [this] { ++changes; },
        });
        section->reset();
        window->show();
    }

    void TearDown() override
    {
        section.reset();
        DetailsPageFixture::TearDown();
    }

    // A picture file of the size, named like its size.
    QString pictureFile(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dataDir.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    void add(const QString &path)
    {
        dialogs->answerPath(path);
        QTest::mouseClick(section->getButton(ImageSection::ADD), Qt::LeftButton);
    }

    std::vector<QString> namesByPosition() const
    {
        std::vector<QString> names(measure->getSubItems() ? measure->getSubItems()->size() : 0);
        for (const auto &link : *measure->getSubItems())
            names.at(static_cast<std::size_t>(*link->getPosition() - 1))
                = link->getImage()->getName().value_or(QString());
        return names;
    }

    std::shared_ptr<EntryMeasureItem> measure = item();
    std::unique_ptr<ImageSection> section;
    int changes = 0;
};

TEST_F(ImageSectionTest, thePicturesLongerSideBecomesTheWidthWithTheFractionCut)
{
    struct Case
    {
        QSize file;
        QSize shown;
    };
    const Case cases[] = { { { 1000, 500 }, { 300, 150 } }, { { 500, 1000 }, { 150, 300 } },
        { { 1000, 333 }, { 300, 99 } }, { { 400, 400 }, { 300, 300 } } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.width());
        EXPECT_EQ(ImageDataConverter::sizeForLongerSide(c.file, 300), c.shown);
    }
    add(pictureFile(1000, 500));
    EXPECT_EQ(section->getShownSize(), QSize(300, 150));
    add(pictureFile(500, 1000));
    EXPECT_EQ(section->getShownSize(), QSize(150, 300));
}

TEST_F(ImageSectionTest, addingCreatesTheListAndRemovingTheOnlyPictureLeavesNone)
{
    ASSERT_FALSE(measure->getSubItems());
    const QString path = pictureFile(640, 480);
    add(path);
    ASSERT_TRUE(measure->getSubItems());
    ASSERT_EQ(measure->getSubItems()->size(), 1u);
    const auto &link = measure->getSubItems()->front();
    EXPECT_EQ(link->getPosition(), 1);
    EXPECT_EQ(link->getParentId(), 7);
    EXPECT_EQ(link->getImage()->getName(), "640x480");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(link->getImage()->getImageData(), file.readAll());
    QImage jpeg;
    ASSERT_TRUE(jpeg.loadFromData(*link->getImage()->getScaledImageData(), "JPEG"));
    EXPECT_EQ(jpeg.size(), QSize(300, 225));
    EXPECT_EQ(section->getImageIndex(), 1);
    EXPECT_EQ(changes, 1);

    QTest::mouseClick(section->getButton(ImageSection::REMOVE), Qt::LeftButton);
    EXPECT_EQ(section->getImageIndex(), 0);
    EXPECT_EQ(section->getImageCount(), 0);
    EXPECT_FALSE(measure->getSubItems()) << "the list is absent again";
    EXPECT_EQ(section->getShownSize(), QSize(300, 200)) << "the placeholder";
    EXPECT_EQ(changes, 2);
}

TEST_F(ImageSectionTest, aFileThatIsNoPictureChangesNothingAndSaysSo)
{
    const QString path = dataDir.filePath(QStringLiteral("notes.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    add(path);
    add(dataDir.filePath(QStringLiteral("missing.png")));
    EXPECT_FALSE(measure->getSubItems());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(dialogs->count(Kind::Error), 2);
    dialogs->answerPath(std::nullopt);
    QTest::mouseClick(section->getButton(ImageSection::ADD), Qt::LeftButton);
    EXPECT_EQ(dialogs->count(Kind::Error), 2) << "a cancelled choice says nothing";
}

TEST_F(ImageSectionTest, buttonsFollowTheIndexAndCount)
{
    // add, remove, left, right, next, previous, view
    struct Case
    {
        int pictures;
        int stepsForward;
        std::array<bool, ImageSection::BUTTON_COUNT> enabled;
    };
    const Case cases[] = {
        { 0, 0, { true, false, false, false, false, false, false } },
        { 1, 0, { true, true, false, false, false, false, true } },
        { 3, 0, { true, true, false, true, true, false, true } },
        { 3, 1, { true, true, true, true, true, true, true } },
        { 3, 2, { true, true, true, false, false, true, true } },
    };
    const QString path = pictureFile(60, 40);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictures << " pictures, " << c.stepsForward);
        measure->setSubItems(nullptr);
        section->reset();
        for (int i = 0; i < c.pictures; ++i)
            add(path);
        section->reset();
        for (int i = 0; i < c.stepsForward; ++i)
            QTest::mouseClick(section->getButton(ImageSection::NEXT), Qt::LeftButton);
        for (int b = 0; b < ImageSection::BUTTON_COUNT; ++b)
            EXPECT_EQ(section->getButton(ImageSection::Button(b))->isEnabled(),
                c.enabled[static_cast<std::size_t>(b)])
                << b;
    }
}

TEST_F(ImageSectionTest, movesFollowThePictureAndRemovalRenumbers)
{
    for (const auto &size : { QSize(30, 20), QSize(40, 20), QSize(50, 20) })
        add(pictureFile(size.width(), size.height()));
    section->reset();
    QTest::mouseClick(section->getButton(ImageSection::MOVE_RIGHT), Qt::LeftButton);
    EXPECT_EQ(namesByPosition(), (std::vector<QString> { "40x20", "30x20", "50x20" }));
    EXPECT_EQ(section->getImageIndex(), 2) << "the moved picture stays shown";
    QTest::mouseClick(section->getButton(ImageSection::MOVE_RIGHT), Qt::LeftButton);
    EXPECT_EQ(namesByPosition(), (std::vector<QString> { "40x20", "50x20", "30x20" }));
    QTest::mouseClick(section->getButton(ImageSection::MOVE_LEFT), Qt::LeftButton);
    QTest::mouseClick(section->getButton(ImageSection::MOVE_LEFT), Qt::LeftButton);
    EXPECT_EQ(namesByPosition(), (std::vector<QString> { "30x20", "40x20", "50x20" }));
    EXPECT_EQ(section->getImageIndex(), 1);
    const int before = changes;
    QTest::mouseClick(section->getButton(ImageSection::NEXT), Qt::LeftButton);
    EXPECT_EQ(changes, before) << "stepping is no change";
    QTest::mouseClick(section->getButton(ImageSection::REMOVE), Qt::LeftButton);
    EXPECT_EQ(namesByPosition(), (std::vector<QString> { "30x20", "50x20" }));
    EXPECT_EQ(section->getImageIndex(), 1);
}

} // namespace
} // namespace quillmere::test
