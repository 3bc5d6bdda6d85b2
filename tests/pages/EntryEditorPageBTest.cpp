/*
 * Tests the child-lists page on its own, without the editor around it: buttons, moves, removal,
 * adding through a dialog and the display of units. A test puts lists into owner.entry, calls
 * makePage and then selects rows and clicks buttons like a user. Each change is watched from three
 * sides: the entry's list, the item events collected in kinds, and the callback that counts
 * dirtyChecks. Dialog answers have to be queued before the click that opens the dialog.
 */
#include "DetailsPageFixture.h"

#include "model/DatedMeasureRecord.h"
#include "model/EntryCodedSpanItem.h"
#include "model/SimpleLookupB.h"
#include "pages/EntryEditorPageB.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

// Lifts createFormContent into public, so a test can build the page's content without an editor,
// and takes over the base constructors.
class TestPageB : public EntryEditorPageB
{
public:
    using EntryEditorPageB::createFormContent;
    using EntryEditorPageB::EntryEditorPageB;
};

// The child-lists page on an entry whose weighed and timed lists are given.
class EntryEditorPageBTest : public DetailsPageFixture
{
protected:
    void SetUp() override
    {
        DetailsPageFixture::SetUp();
        // The topic ends in the id of the fixture's entry, 41, so events for other entries don't
        // reach kinds.
        events = activator.getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/41"),
            [this](const platform::Event &event) {
                kinds << event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND))
                             .toString();
            });
        auto values = std::make_shared<std::vector<std::shared_ptr<SimpleLookupB>>>();
        auto value = std::make_shared<SimpleLookupB>();
        value->setId(300);
        value->setName(QStringLiteral("Flowering"));
        values->push_back(value);
        activator.getRecordRegistry()->loadSimpleLookupBList(values);
    }
    void TearDown() override
    {
        // The subscription's callback writes into this object and the page lives on the base's
        // form, so both are released before the base is taken down.
        events.reset();
        page.reset();
        DetailsPageFixture::TearDown();
    }

    void giveTimedItems(int count)
    {
        // No items means no list at all, the same state the page leaves behind after the last
        // removal.
        if (count == 0) {
            owner.entry->setCodedSpanItems(nullptr);
            return;
        }
        auto items = std::make_shared<std::vector<std::shared_ptr<EntryCodedSpanItem>>>();
        for (int i = 0; i < count; ++i) {
            // The items get positions from 1 to count but no id, like items that were never saved.
            auto item = std::make_shared<EntryCodedSpanItem>();
            item->setPosition(i + 1);
            item->setText(QStringLiteral("span %1").arg(i + 1));
            items->push_back(item);
        }
        owner.entry->setCodedSpanItems(items);
    }

    void makePage()
    {
        // The old page goes before the form it was built on is replaced in the next line. Lists
        // must be set on the entry before this call, which is why tests call giveTimedItems first.
        page.reset();
        managedForm = std::make_unique<platform::ManagedForm>(toolkit, form);
        page = std::make_unique<TestPageB>(nullptr, owner.entry, [this] { ++dirtyChecks; });
        page->createFormContent(managedForm.get());
        window->show();
    }

    platform::TableViewer *timed() const { return page->getViewer(EntryEditorPageB::TIMED); }
    bool enabled(EntryEditorPageB::Button button) const
    {
        return page->getButton(EntryEditorPageB::TIMED, button)->isEnabled();
    }
    // Sends a real mouse click, so a disabled button does nothing here.
    void click(EntryEditorPageB::Button button)
    {
        QTest::mouseClick(page->getButton(EntryEditorPageB::TIMED, button), Qt::LeftButton);
    }
    // As the user does: by row, whatever the items' equality says.
    void select(int row) { timed()->getTable()->selectRow(row); }
    // The texts in position order.
    QStringList textsByPosition() const
    {
        QStringList texts;
        if (!owner.entry->getCodedSpanItems())
            return texts;
        // Sorts a copy of the pointers, so looking at the order doesn't change the entry's own
        // list.
        std::vector<std::shared_ptr<EntryCodedSpanItem>> items(
            owner.entry->getCodedSpanItems()->begin(), owner.entry->getCodedSpanItems()->end());
        std::sort(items.begin(), items.end(),
            [](const auto &a, const auto &b) { return a->getPosition() < b->getPosition(); });
        for (const auto &item : items)
            texts << item->getText().value_or(QString());
        return texts;
    }

    std::unique_ptr<TestPageB> page;
    platform::EventSubscription events;
    QStringList kinds;
    // Counts how often the page asked its owner to look at the dirty state again.
    int dirtyChecks = 0;
};

TEST_F(EntryEditorPageBTest, buttonsFollowTheRowsAndTheSelection)
{
    struct Case
    {
        int rows;
        int selected;
        bool remove, up, down;
    };
    // Remove needs a selected row, up needs a row above it and down a row below it. With one row,
    // neither move is possible; with three, the middle row allows both.
    const Case cases[] = {
        { 0, -1, false, false, false },
        { 1, 0, true, false, false },
        { 3, 0, true, false, true },
        { 3, 1, true, true, true },
        { 3, 2, true, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, selected " << c.selected);
        giveTimedItems(c.rows);
        makePage();
        if (c.selected >= 0)
            select(c.selected);
        EXPECT_TRUE(enabled(EntryEditorPageB::ADD));
        EXPECT_EQ(enabled(EntryEditorPageB::REMOVE), c.remove);
        EXPECT_EQ(enabled(EntryEditorPageB::MOVE_UP), c.up);
        EXPECT_EQ(enabled(EntryEditorPageB::MOVE_DOWN), c.down);
    }
}

TEST_F(EntryEditorPageBTest, movesKeepTheSelectionAndRemovalRenumbers)
{
    giveTimedItems(3);
    makePage();
    select(1);
    click(EntryEditorPageB::MOVE_DOWN);
    // "span 2" went from position 2 to 3 and "span 3" took its place.
    EXPECT_EQ(textsByPosition(), (QStringList { "span 1", "span 3", "span 2" }));
    EXPECT_EQ(timed()->getSelectionIndex(), 2) << "the moved item stays chosen";

    // Row 1 is "span 3" after the move, so its removal leaves the other two, and "span 2" drops
    // back from position 3 to 2.
    select(1);
    dialogs->answer(true);
    click(EntryEditorPageB::REMOVE);
    EXPECT_EQ(textsByPosition(), (QStringList { "span 1", "span 2" }));
    for (const auto &item : *owner.entry->getCodedSpanItems())
        EXPECT_LE(*item->getPosition(), 2) << "positions are 1..n again";

    // Fills in the add dialog as soon as it opens. The second size choice is what shows up below
    // as code N and as "Medium" in the table.
    dialogs->finishDialog([](QDialog &window) {
        window.findChild<QComboBox *>(QStringLiteral("linkedCombo"))->setCurrentIndex(0);
        window.findChild<QRadioButton *>(QStringLiteral("sizeChoice2"))->click();
    });
    click(EntryEditorPageB::ADD);
    ASSERT_EQ(owner.entry->getCodedSpanItems()->size(), 3u);
    // A reference into the entry's list, good until the removals below change that list.
    const auto &added = owner.entry->getCodedSpanItems()->back();
    EXPECT_EQ(added->getPosition(), 3);
    EXPECT_EQ(added->getCode(), QChar(u'N'));
    EXPECT_EQ(added->getParentId(), 41);
    EXPECT_EQ(timed()->getSelectionIndex(), 2);
    EXPECT_EQ(timed()->getColumnText(added, 3), "Medium");

    for (int i = 0; i < 3; ++i) {
        // The remaining rows move up after each removal, so row 0 is always there to select.
        select(0);
        dialogs->answer(true);
        click(EntryEditorPageB::REMOVE);
    }
    EXPECT_FALSE(owner.entry->getCodedSpanItems()) << "no list after the last removal";
    // Six changes were made: one move, one removal, one add and three more removals. Each gives
    // exactly one event and one dirty check.
    EXPECT_EQ(kinds, QStringList(6, QStringLiteral("codedSpanItems")));
    EXPECT_EQ(dirtyChecks, 6);
}

TEST_F(EntryEditorPageBTest, twoNewItemsOfEqualIdAreRemovedByIdentity)
{
    giveTimedItems(2);
    // Both unsaved: no id, so they are equal by id.
    makePage();
    select(1);
    dialogs->answer(true);
    click(EntryEditorPageB::REMOVE);
    // A search by equality would find "span 1" first and remove the wrong item; the selected
    // object itself has to go.
    EXPECT_EQ(textsByPosition(), QStringList { "span 1" });
}

TEST_F(EntryEditorPageBTest, theWeighedValuesFollowTheWeightUnitWithoutARebuild)
{
    auto values = std::make_shared<std::vector<std::shared_ptr<DatedMeasureRecord>>>();
    auto value = std::make_shared<DatedMeasureRecord>();
    value->setSecondNumber(1);
    value->setValue(212.0);
    // The kind is stored as a character code; the second column shows it as the word "Weight".
    value->setSmallNumber('W');
    values->push_back(value);
    owner.entry->setValueItems(values);
    makePage();
    platform::TableViewer *weighed = page->getViewer(EntryEditorPageB::WEIGHED);
    EXPECT_EQ(weighed->getColumnText(value, 0), "212 metric");
    EXPECT_EQ(weighed->getColumnText(value, 1), "Weight");
    activator.setFirstPreferenceText(QStringLiteral("imperial"));
    // No makePage in between: the preference alone changes the text of the same value.
    EXPECT_EQ(weighed->getColumnText(value, 0), "100 imperial");
    // The same viewer object is still in place, so a user's selection and scroll position need not
    // be lost to a new table.
    EXPECT_EQ(page->getViewer(EntryEditorPageB::WEIGHED), weighed);
}

} // namespace
} // namespace quillmere::test
