/*
 * Follows one weight from the details field through the editor's dirty state into the database.
 * The entry is stored with two measures and a coded span, so both the section page and the
 * child-lists page have rows to show. The test then edits the second measure, goes back to the
 * stored value, edits again, saves and reads the row with plain SQL.
 */
#include "EntryEditorFixture.h"

#include "core/ResultRowReader.h"
#include "model/EntryCodedSpanItem.h"
#include "pages/EntityDetailsPageBase.h"
#include "pages/EntryEditorPageB.h"
#include "pages/EntrySectionPage.h"
#include "pages/EntrySectionPart.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

class EntryEditorMeasurePagesTest : public EntryEditorFixture
{
};

TEST_F(EntryEditorMeasurePagesTest, theEditorShowsBothPagesAndSavesAWeightTypedInTheDetails)
{
    auto entry = newEntry();
    entry->setMeasureItems(listOf({ measure(1, 1500.0, at(4, 10)), measure(2, 800.0) }));
    auto span = std::make_shared<EntryCodedSpanItem>();
    span->setPosition(1);
    span->setText(QStringLiteral("spring"));
    entry->setCodedSpanItems(listOf({ span }));
    store(entry);
    EntryFormEditor *editor = open(entry);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->findPage(QString::fromLatin1(AppConstants::ENTRY_PAGE_SECTION)));
    EXPECT_LT(editor->findPage(QString::fromLatin1(AppConstants::ENTRY_PAGE_SECTION))->getIndex(),
        editor->findPage(QString::fromLatin1(AppConstants::ENTRY_PAGE_CHILD_LISTS))->getIndex());

    auto *childLists = show<EntryEditorPageB>(editor, AppConstants::ENTRY_PAGE_CHILD_LISTS);
    ASSERT_TRUE(childLists);
    EXPECT_EQ(childLists->getViewer(EntryEditorPageB::TIMED)->getItemCount(), 1);

    auto *page = show<EntrySectionPage>(editor, AppConstants::ENTRY_PAGE_SECTION);
    ASSERT_TRUE(page);
    EntrySectionPart *block = page->getBlock();
    ASSERT_EQ(block->getViewer()->getItemCount(), 2);
    // The second row is the 800 g measure, shown as 0 kg and 800 g.
    block->getViewer()->setSelection(
        platform::ElementList { block->getViewer()->getElementAt(1) }, true);
    EXPECT_FALSE(editor->isDirty());
    QLineEdit *kilograms = block->getDetailsPage()->getWeightText(1);
    // With the old digit selected, the typed one replaces it instead of being added to it.
    kilograms->selectAll();
    QTest::keyClicks(kilograms, QStringLiteral("8"));
    // Typing 8 makes 8800 g. Typing 0 next gives 800 g again, and the editor must turn clean:
    // dirty means different from what is stored, not touched since.
    EXPECT_TRUE(editor->isDirty());
    kilograms->selectAll();
    QTest::keyClicks(kilograms, QStringLiteral("0"));
    EXPECT_FALSE(editor->isDirty()) << "back to the stored weight";
    kilograms->selectAll();
    QTest::keyClicks(kilograms, QStringLiteral("1"));
    editor->doSave();
    EXPECT_FALSE(editor->isDirty());
    // Read from the table itself, so the check doesn't rest on the objects the editor holds. 1 kg
    // typed over the remaining 800 g gives 1800; result columns count from 1.
    auto rows = seed->connection().executeQuery(QStringLiteral(
        "SELECT first_measure FROM entry_measure_item WHERE sequence = 2"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.getDouble(1), 1800.0);
}

} // namespace
} // namespace quillmere::test
