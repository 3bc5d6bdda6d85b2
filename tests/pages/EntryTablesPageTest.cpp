#include "pages/EntryEditorFixture.h"

#include "core/AppActivator.h"
#include "editors/RowNumberSorter.h"
#include "pages/EntryDatesPage.h"
#include "pages/EntryTablesPage.h"
#include "pages/FormattedItemRow.h"
#include "platform/ui/forms/PageLinkListener.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/FormText.h"
#include "platform/ui/forms/HyperlinkEvent.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QTest>

namespace quillmere::test {

namespace {

class EntryTablesPageTest : public EntryEditorFixture
{
protected:
    EntryTablesPage *tablesOf(EntryFormEditor *editor)
    {
        return show<EntryTablesPage>(editor, AppConstants::ENTRY_PAGE_TABLES);
    }

    // The rows' cell texts, row by row, columns joined by "|".
    static QStringList rowTexts(const platform::TableViewer &viewer)
    {
        QStringList rows;
        for (int row = 0; row < viewer.getItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < viewer.getColumnCount(); ++column)
                cells << viewer.getColumnText(viewer.getElementAt(row), column);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    static QString viewerCell(const platform::TableViewer &viewer, int row, int column)
    {
        return viewer.getColumnText(viewer.getElementAt(row), column);
    }

    // The colour in the middle of the upper left quarter of the label's picture.
    static QColor cornerColour(const QLabel &label)
    {
        const QImage image = label.pixmap().toImage();
        return image.pixelColor(image.width() / 8, image.height() / 8);
    }
};

TEST_F(EntryTablesPageTest, theFirstPickOfAnEmptySecondDateTakesTheFirstDateAndClearingReArms)
{
    auto *editor = open(store(newEntry()));
    EntryTablesPage *page = tablesOf(editor);
    platform::DateTimeField *second = page->getSecondDate();
    ASSERT_TRUE(second->isEmpty());
    ASSERT_TRUE(page->isSecondDateUnset());

    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(second->getSelection(), at(4, 12));
    EXPECT_EQ(page->getRecord()->getThirdDate(), at(4, 12));
    EXPECT_FALSE(page->isSecondDateUnset());
    EXPECT_TRUE(editor->isDirty());

    // Emptying it stores no date and arms the take-over again.
    QTest::keyClick(second, Qt::Key_Delete);
    EXPECT_TRUE(second->isEmpty());
    EXPECT_FALSE(page->getRecord()->getThirdDate());
    EXPECT_TRUE(page->isSecondDateUnset());
    EXPECT_FALSE(editor->isDirty());
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(second->getSelection(), at(4, 12));
}

TEST_F(EntryTablesPageTest, aStoredSecondDateIsEditedAsItIsAndEveryFieldGoesBackToClean)
{
    auto entry = newEntry();
    entry->setSecondDate(at(4, 8));
    entry->setThirdDate(at(9, 17));
    entry->setFourthDate(at(9, 18));
    auto *editor = open(store(entry));
    EntryTablesPage *page = tablesOf(editor);
    EXPECT_FALSE(page->isSecondDateUnset());

    for (platform::DateTimeField *field : { page->getFirstDate(), page->getFirstTime(),
             page->getSecondDate(), page->getSecondTime() }) {
        SCOPED_TRACE(field->objectName().toStdString());
        const auto before = field->getSelection();
        QTest::keyClick(field, Qt::Key_Up);
        EXPECT_NE(field->getSelection(), before);
        EXPECT_TRUE(editor->isDirty());
        QTest::keyClick(field, Qt::Key_Down);
        EXPECT_EQ(field->getSelection(), before);
        EXPECT_FALSE(editor->isDirty());
    }
    // The second date kept its own day rather than taking the first one.
    QTest::keyClick(page->getSecondDate(), Qt::Key_Up);
    EXPECT_NE(page->getRecord()->getThirdDate(), entry->getFirstDate());
}

TEST_F(EntryTablesPageTest, measureRowsFollowTheSequenceAndTheLiveWeightUnit)
{
    auto entry = newEntry();
    auto belonging = link(QStringLiteral("Sample A"), 1);
    auto dated = measure(3, 1500.0, at(7, 14));
    dated->setFirstLink(belonging);
    entry->setLinkRecords(listOf({ belonging }));
    entry->setMeasureItems(listOf({ dated, measure(1, 250.0), measure(2, std::nullopt) }));
    auto *editor = open(store(entry));
    platform::TableViewer *rows = tablesOf(editor)->getRowViewer();

    const QString date = activator.getDateTimeFormat().format(at(7, 14));
    EXPECT_EQ(rowTexts(*rows),
        (QStringList { QStringLiteral("||0 kg 250 g"), QStringLiteral("||"),
            QStringLiteral("Sample A|") + date + QStringLiteral("|1 kg 500 g") }));

    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    EXPECT_EQ(viewerCell(*rows, 2, 2), QStringLiteral("3 lb 4 oz 14 dr"));
    activator.setFirstPreferenceText(QString::fromLatin1(AppActivator::UNIT_DEFAULT));
    EXPECT_EQ(viewerCell(*rows, 2, 2), QStringLiteral("1 kg 500 g"));
}

TEST_F(EntryTablesPageTest, anEntryWithoutMeasuresOrPicturesShowsEmptyTablesAndThePlaceholder)
{
    auto *editor = open(store(newEntry()));
    EntryTablesPage *page = tablesOf(editor);
    EXPECT_EQ(page->getRowViewer()->getItemCount(), 0);
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(page->getListViewer(list)->getItemCount(), 0);
    EXPECT_FALSE(page->getPictureButton()->isEnabled());
    EXPECT_FALSE(page->getPictureLabel()->pixmap().isNull());
    EXPECT_EQ(page->getRelatedText(0)->text(), QStringLiteral("North Meadow"));

    // Opening nothing when there is nothing to show.
    page->openPictures();
    EXPECT_TRUE(dialogs->calls().empty());
}

TEST_F(EntryTablesPageTest, picturesAreShownInTheOrderOfTheirPositions)
{
    auto entry = newEntry();
    entry->setImageItems(listOf({ picture(Qt::red, 2), picture(Qt::blue, 1) }));
    auto *editor = open(store(entry));
    EntryTablesPage *page = tablesOf(editor);
    ASSERT_TRUE(page->getPictureButton()->isEnabled());
    // The label shows position 1, the blue one, and so does the viewer first.
    EXPECT_GT(cornerColour(*page->getPictureLabel()).blue(), 200);
    QColor first;
    dialogs->finishDialog([&first](QDialog &window) {
        if (auto *label = window.findChild<QLabel *>(QStringLiteral("pictureLabel")))
            first = cornerColour(*label);
    });
    page->openPictures();
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Dialog), 1);
    EXPECT_GT(first.blue(), 200);
    EXPECT_LT(first.red(), 60);
}

TEST_F(EntryTablesPageTest, eachListLinkOpensItsPageAndAnUnknownTargetChangesNothing)
{
    auto *editor = open(store(newEntry()));
    EntryTablesPage *page = tablesOf(editor);
    page->getListLink(0)->activateLink(QString::fromLatin1(AppConstants::ENTRY_PAGE_DATES));
    EXPECT_EQ(editor->getActivePageInstance()->getId(),
        QString::fromLatin1(AppConstants::ENTRY_PAGE_DATES));

    tablesOf(editor);
    platform::PageLinkListener(editor, QStringLiteral("no.such.page"))
        .linkActivated(platform::HyperlinkEvent(nullptr, {}, {}));
    EXPECT_EQ(editor->getActivePageInstance(), page);
}

TEST(RowNumberSorterTest, ordersBySequenceWithAbsentSequencesFirst)
{
    const auto row = [](std::optional<int32_t> sequence) {
        auto item = std::make_shared<EntryMeasureItem>();
        item->setSequence(sequence);
        return std::make_shared<MeasureItemRow>(item, nullptr);
    };
    const RowNumberSorter sorter;
    struct Case
    {
        std::optional<int32_t> first;
        std::optional<int32_t> second;
        int expected;
    };
    const Case cases[] = {
        { 1, 2, -1 },
        { 2, 1, 1 },
        { 5, 5, 0 },
        { std::nullopt, 1, -1 },
        { 1, std::nullopt, 1 },
        { std::nullopt, std::nullopt, 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(sorter.compare(nullptr, row(c.first), row(c.second)), c.expected);
    EXPECT_EQ(sorter.compare(nullptr, nullptr, row(1)), -1);
}

} // namespace

} // namespace quillmere::test
