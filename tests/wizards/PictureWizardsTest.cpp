#include "WizardFixture.h"

#include "model/ImageRecord.h"
#include "model/LookupItem.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "pages/PictureFile.h"
#include "platform/base/ImageScaler.h"
#include "wizards/ImageWizardPage.h"
#include "wizards/NewDetailEntryPageA.h"
#include "wizards/NewDetailEntryWizardA.h"
#include "wizards/NewDetailEntryWizardB.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

class PictureWizardsTest : public WizardFixture
{
protected:
    // A picture file of the size, filled with one colour.
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkGreen)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString notAPicture()
    {
        const QString path = files.filePath(QStringLiteral("notes.jpg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture at all");
        return path;
    }
    static QSize decodedSize(const std::optional<QByteArray> &bytes)
    {
        return bytes ? platform::ImageScaler::decode(*bytes).size() : QSize();
    }
    static bool finishEnabled(QDialog &w) { return finishButton(w)->isEnabled(); }
    static QPushButton *button(QDialog &w, const char *name)
    {
        return w.findChild<QPushButton *>(QString::fromLatin1(name));
    }
    static void typeNote(QDialog &w, const char *name, const QString &text)
    {
        auto *note = w.findChild<QPlainTextEdit *>(QString::fromLatin1(name));
        ASSERT_NE(note, nullptr) << name;
        note->setFocus();
        QTest::keyClicks(note, text);
    }

    QTemporaryDir files;
};

TEST(PictureSizeTest, theLongerSideTakesTheLengthAndTheOtherIsCut)
{
    struct Case
    {
        const char *name;
        QSize source;
        int longSide;
        QSize expected;
    };
    const Case cases[] = {
        { "landscape", { 4000, 3000 }, 200, { 200, 150 } },
        { "portrait", { 3000, 4000 }, 200, { 150, 200 } },
        { "tall portrait cut, not rounded", { 3000, 7000 }, 200, { 85, 200 } },
        { "wide landscape cut", { 7000, 3000 }, 200, { 200, 85 } },
        { "square", { 640, 640 }, 200, { 200, 200 } },
        { "picture width landscape", { 1000, 500 }, 399, { 399, 199 } },
        { "picture width portrait", { 500, 1000 }, 399, { 199, 399 } },
        { "picture height portrait", { 500, 1000 }, 266, { 133, 266 } },
        { "a sliver keeps one pixel", { 5000, 1 }, 200, { 200, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureFile::truncatedToLongSide(c.source, c.longSide), c.expected);
    }
}

TEST(PictureSizeTest, aFileIsNamedWithoutItsLastExtension)
{
    EXPECT_EQ(PictureFile::nameOf(QStringLiteral("/a/b/Garden.view.jpg")), QStringLiteral("Garden.view"));
    EXPECT_EQ(PictureFile::nameOf(QStringLiteral("/a/b.c/Garden")), QStringLiteral("Garden"));
}

TEST_F(PictureWizardsTest, pictureWizardStoresAndShowsAtThePictureSizeAndKeepsTheNameAsTyped)
{
    ASSERT_EQ(activator.getPictureWidth(), 399);
    ASSERT_EQ(activator.getPictureHeight(), 266);
    struct Case
    {
        const char *name;
        QSize source;
        QSize stored;
        QSize shown;
    };
    const Case cases[] = {
        { "landscape", { 1000, 500 }, { 399, 199 }, { 399, 199 } },
        { "portrait", { 500, 1000 }, { 199, 399 }, { 133, 266 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = picture(QStringLiteral("Beds.png"), c.source.width(), c.source.height());
        NewDetailEntryWizardA wizard;
        dialogs->finishDialog([&](QDialog &w) {
            EXPECT_FALSE(finishEnabled(w));
            button(w, "browseButton")->click();
            EXPECT_EQ(field(w, "nameField")->text(), QStringLiteral("Beds"));
            EXPECT_TRUE(finishEnabled(w));
            EXPECT_EQ(wizard.page()->getShownImage().size(), c.shown);
            field(w, "nameField")->clear();
            EXPECT_FALSE(finishEnabled(w));
            type(w, "nameField", QStringLiteral(" Beds in May "));
            typeNote(w, "noteField", QStringLiteral("  first light  "));
        });
        dialogs->answerPath(path);
        EXPECT_TRUE(wizard.open(nullptr));
        const auto &result = wizard.getResult();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getName(), QStringLiteral(" Beds in May "));
        ASSERT_NE(result->getLookupItem(), nullptr);
        EXPECT_EQ(result->getLookupItem()->getName(), QStringLiteral("first light"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(result->getImageData(), file.readAll());
        EXPECT_EQ(decodedSize(result->getScaledImageData()), c.stored);
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(PictureWizardsTest, pictureWizardRefusesAnUnreadableFileAndASecondChoiceReplacesAll)
{
    const QString first = picture(QStringLiteral("first.png"), 300, 200);
    const QString second = picture(QStringLiteral("second.png"), 200, 300, Qt::red);
    NewDetailEntryWizardA wizard;
    dialogs->finishDialog([&](QDialog &w) {
        button(w, "browseButton")->click();
        EXPECT_FALSE(finishEnabled(w)) << "nothing chosen yet";
        EXPECT_TRUE(field(w, "fileField")->text().isEmpty());
        button(w, "browseButton")->click();
        button(w, "browseButton")->click();
        EXPECT_EQ(field(w, "nameField")->text(), QStringLiteral("first"));
        EXPECT_TRUE(finishEnabled(w)) << "the refused file kept the first choice";
        button(w, "browseButton")->click();
        EXPECT_EQ(field(w, "nameField")->text(), QStringLiteral("second"));
        EXPECT_TRUE(field(w, "fileField")->text().endsWith(QStringLiteral("second.png")));
        typeNote(w, "noteField", QStringLiteral("   "));
    });
    dialogs->answerPath(notAPicture());
    dialogs->answerPath(first);
    dialogs->answerPath(notAPicture());
    dialogs->answerPath(second);
    EXPECT_TRUE(wizard.open(nullptr));
    EXPECT_EQ(dialogs->count(Kind::Error), 2);
    const auto &result = wizard.getResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getName(), QStringLiteral("second"));
    EXPECT_EQ(result->getLookupItem(), nullptr) << "a blank note gives none";
    EXPECT_EQ(decodedSize(result->getScaledImageData()), QSize(266, 399));
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(result->getImageData(), file.readAll());

    NewDetailEntryWizardA cancelled;
    dialogs->cancelDialog([&](QDialog &w) { button(w, "browseButton")->click(); });
    dialogs->answerPath(first);
    EXPECT_FALSE(cancelled.open(nullptr));
    EXPECT_EQ(cancelled.getResult(), nullptr);
}

TEST_F(PictureWizardsTest, entryWizardBuildsTheEntryOfTheGroupFromItsPage)
{
    auto group = std::make_shared<NamedGroupRecord>();
    group->setId(44);
    const QString path = picture(QStringLiteral("Pond.png"), 300, 600);
    NewDetailEntryWizardB wizard(group);
    QString shownTitle;
    dialogs->finishDialog([&](QDialog &w) {
        shownTitle = w.windowTitle();
        EXPECT_FALSE(finishEnabled(w));
        EXPECT_FALSE(button(w, "clearButton")->isEnabled());
        type(w, "nameText", QStringLiteral("   "));
        EXPECT_FALSE(finishEnabled(w)) << "a blank name";
        EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("valueLabel"))->text().isEmpty());
        button(w, "loadButton")->click();
        EXPECT_TRUE(button(w, "clearButton")->isEnabled());
        EXPECT_EQ(wizard.page()->getShownImage().size(), QSize(133, 266)) << "shown at the height";
        type(w, "nameText", QStringLiteral("Pond"));
        EXPECT_TRUE(finishEnabled(w));
        combo(w, "valueCombo")->setCurrentIndex(4);
        EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("valueLabel"))->text(),
            ImageWizardPage::valueText(4));
        typeNote(w, "notesText", QStringLiteral(" reeds "));
    });
    dialogs->answerPath(path);
    EXPECT_TRUE(wizard.open(nullptr));
    EXPECT_EQ(shownTitle, QStringLiteral("Add Picture Entry"));
    const auto &result = wizard.getResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getName(), QStringLiteral("   Pond"));
    EXPECT_EQ(result->getNumber(), 4);
    EXPECT_EQ(result->getParentId(), 44);
    ASSERT_NE(result->getLookupItem(), nullptr);
    EXPECT_EQ(result->getLookupItem()->getName(), QStringLiteral("reeds"));
    ASSERT_NE(result->getImage(), nullptr);
    EXPECT_EQ(decodedSize(result->getImage()->getScaledImageData()), QSize(200, 399))
        << "stored at the width";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(result->getImage()->getImageData(), file.readAll());
    EXPECT_EQ(ImageWizardPage::valueText(7), ImageWizardPage::valueText(0));
}

TEST_F(PictureWizardsTest, clearingTheEntryPictureDropsBothByteArraysAndAnUnreadableFileKeepsIt)
{
    const QString path = picture(QStringLiteral("Pond.png"), 600, 300);
    NewDetailEntryWizardB wizard(std::make_shared<NamedGroupRecord>());
    dialogs->finishDialog([&](QDialog &w) {
        type(w, "nameText", QStringLiteral("Pond"));
        button(w, "loadButton")->click();
        button(w, "loadButton")->click();
        EXPECT_TRUE(wizard.page()->getFileBytes().has_value()) << "the refused file kept it";
        button(w, "clearButton")->click();
        EXPECT_FALSE(button(w, "clearButton")->isEnabled());
        EXPECT_EQ(w.focusWidget(), button(w, "loadButton"));
        EXPECT_FALSE(wizard.page()->getFileBytes().has_value());
        EXPECT_FALSE(wizard.page()->getScaledBytes().has_value());
        EXPECT_TRUE(finishEnabled(w));
    });
    dialogs->answerPath(path);
    dialogs->answerPath(notAPicture());
    EXPECT_TRUE(wizard.open(nullptr));
    EXPECT_EQ(dialogs->count(Kind::Error), 1);
    ASSERT_NE(wizard.getResult(), nullptr);
    EXPECT_EQ(wizard.getResult()->getImage(), nullptr) << "a cleared picture is not stored";
    EXPECT_EQ(wizard.getResult()->getNumber(), std::nullopt);
    EXPECT_EQ(wizard.getResult()->getLookupItem(), nullptr);
}

} // namespace
} // namespace quillmere::test
