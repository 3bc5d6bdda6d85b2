/*
 * Runs the dates and details pages inside the real editor, on entries that are stored first, and
 * checks adding, removing, moving and the notes attached to items. Page methods such as addItem
 * and removeItem are called directly, with the dialog answer queued beforehand. Results are read
 * from the rows shown, from the item events and from the editor's dirty flag. Two plain tests at
 * the end cover the helper that reads numbers out of item names and the comparator for keyed
 * texts.
 */
#include "pages/EntryEditorFixture.h"

#include "editors/ItemTextComparator.h"
#include "model/LookupItem.h"
#include "pages/EntryDatesPage.h"
#include "pages/EntryDetailsPage.h"
#include "pages/ItemNameNumber.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QPushButton>
#include <QTest>

namespace quillmere::test {

namespace {

class EntryItemPagesTest : public EntryEditorFixture
{
protected:
    EntryDatesPage *datesOf(EntryFormEditor *editor)
    {
        return show<EntryDatesPage>(editor, AppConstants::ENTRY_PAGE_DATES);
    }

    // The item events of the entry, as (kind, replaced), once delivered.
    void recordItemEvents(const EntryRecord &entry)
    {
        // The topic is built from the entry's id, so the entry must have been stored before this
        // is called.
        itemEvents = activator.getEventAdmin().subscribe(
            QLatin1String(AppConstants::TOPIC_ITEMS_PREFIX) + QStringLiteral("EntryRecord/")
                + QString::number(*entry.getId()),
            [this](const platform::Event &event) {
                // Gives texts such as "lookupSetItems/true": the kind of list, then whether the
                // list was replaced.
                events << event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND))
                              .toString()
                        + QLatin1Char('/')
                        + event.properties
                              .value(QLatin1String(AppConstants::PROPERTY_ITEMS_REPLACED))
                              .toString();
            });
    }

    // Lets waiting events arrive first, then empties the record, so each check sees just what
    // happened since the previous one.
    QStringList takeEvents()
    {
        QApplication::processEvents();
        QStringList taken = events;
        events.clear();
        return taken;
    }

    // The names and positions in the order shown.
    template<typename Page>
    static QStringList shown(Page *page)
    {
        QStringList rows;
        platform::TableViewer *viewer = page->getViewer();
        for (int row = 0; row < viewer->getItemCount(); ++row) {
            // Works for pages whose rows are EntryLookupSetItem objects, as on the dates page.
            const auto item
                = std::dynamic_pointer_cast<EntryLookupSetItem>(viewer->getElementAt(row));
            // A row "a" at position 2 reads "a@2"; a missing position shows as -1, so it can't be
            // taken for a real one.
            rows << QStringLiteral("%1@%2")
                        .arg(item->getText().value_or(QString()))
                        .arg(item->getPosition().value_or(-1));
        }
        return rows;
    }

    // The answer is queued before addItem, because the wizard runs inside that call.
    void addThroughWizard(EntryDatesPage *page)
    {
        dialogs->finishDialog();
        page->addItem();
    }

    platform::EventSubscription itemEvents;
    QStringList events;
};

TEST_F(EntryItemPagesTest, theFirstAddMakesTheListAndEachAddANewName)
{
    // The entry starts without a list, so the first add has to create one as well as the item.
    auto entry = store(newEntry());
    recordItemEvents(*entry);
    auto *editor = open(entry);
    EntryDatesPage *page = datesOf(editor);
    EXPECT_FALSE(page->getDetailsSection()->isEnabled());
    EXPECT_TRUE(page->getButton(EntryDatesPage::ADD)->isEnabled());
    for (auto button : { EntryDatesPage::REMOVE, EntryDatesPage::UP, EntryDatesPage::DOWN })
        EXPECT_FALSE(page->getButton(button)->isEnabled());

    addThroughWizard(page);
    ASSERT_TRUE(page->getRecord()->getLookupSetItems());
    EXPECT_EQ(page->getViewer()->getItemCount(), 1);
    EXPECT_EQ(page->getSelectedItem(), page->getRecord()->getLookupSetItems()->front());
    EXPECT_TRUE(page->getDetailsSection()->isEnabled());
    // The wizard's dates start at the entry's date.
    EXPECT_EQ(page->getSelectedItem()->getFirstDate(), at(4, 12));
    addThroughWizard(page);
    const QString id = QString::number(*entry->getId());
    // Names follow the pattern Dated_<entry id> #<number>, and both number and position go up by
    // one with each add.
    EXPECT_EQ(shown(page),
        (QStringList { QStringLiteral("Dated_%1 #1@1").arg(id),
            QStringLiteral("Dated_%1 #2@2").arg(id) }));
    EXPECT_TRUE(editor->isDirty());
    // Both adds report a replaced list, the first one included, where there was no list before.
    EXPECT_EQ(takeEvents(),
        (QStringList { QStringLiteral("lookupSetItems/true"),
            QStringLiteral("lookupSetItems/true") }));

    // A cancelled wizard changes nothing.
    dialogs->cancelDialog();
    page->addItem();
    EXPECT_EQ(page->getViewer()->getItemCount(), 2);
    EXPECT_TRUE(takeEvents().isEmpty());
}

TEST_F(EntryItemPagesTest, namesDoNotRepeatAfterTheEditorIsOpenedAgain)
{
    auto entry = newEntry();
    entry->setLookupSetItems(listOf({ datedItem(QStringLiteral("Dated_9 #7"), 1),
        datedItem(QStringLiteral("Dated_9 #12"), 2), datedItem(QStringLiteral("odd name"), 3) }));
    auto *editor = open(store(entry));
    EntryDatesPage *page = datesOf(editor);
    // The highest number is found by value, not as text, where "7" would come after "12". "odd
    // name" has no number and counts for nothing, so the next item gets 13.
    EXPECT_EQ(page->getMaxSuffix(), 12);
    addThroughWizard(page);
    EXPECT_TRUE(page->getSelectedItem()->getText()->endsWith(QStringLiteral(" #13")));
}

TEST_F(EntryItemPagesTest, removingRenumbersTheRestAndTheLastRemovalDropsTheList)
{
    auto entry = newEntry();
    // Stored with a gap in the positions.
    entry->setLookupSetItems(listOf({ datedItem(QStringLiteral("a"), 1),
        datedItem(QStringLiteral("b"), 4), datedItem(QStringLiteral("c"), 6) }));
    store(entry);
    recordItemEvents(*entry);
    auto *editor = open(entry);
    EntryDatesPage *page = datesOf(editor);
    platform::TableViewer *viewer = page->getViewer();

    // Selects "b", the item at stored position 4.
    viewer->setSelection(platform::ElementList { viewer->getElementAt(1) }, false);
    // Answering no must leave all three rows; the check for a single event further down also shows
    // that the refusal sent none.
    dialogs->answer(false);
    page->removeItem();
    EXPECT_EQ(viewer->getItemCount(), 3);

    dialogs->answer(true);
    page->removeItem();
    // The gaps are closed along with the removal: "c" goes from position 6 to 2.
    EXPECT_EQ(shown(page), (QStringList { QStringLiteral("a@1"), QStringLiteral("c@2") }));
    EXPECT_EQ(takeEvents(), (QStringList { QStringLiteral("lookupSetItems/true") }));

    // Up on the last row swaps it with the one shown above it.
    viewer->setSelection(platform::ElementList { viewer->getElementAt(1) }, false);
    // A move swaps two positions inside the same list, which is why its event says false, while
    // the removal's said true.
    page->moveItem(-1);
    EXPECT_EQ(shown(page), (QStringList { QStringLiteral("c@1"), QStringLiteral("a@2") }));
    EXPECT_EQ(viewer->getSelectionIndex(), 0);
    EXPECT_EQ(takeEvents(), (QStringList { QStringLiteral("lookupSetItems/false") }));

    for (int i = 0; i < 2; ++i) {
        // No row is selected between the two removals, so the page itself has to keep a selection
        // after the first one.
        dialogs->answer(true);
        page->removeItem();
    }
    // The list is gone, not merely empty, and with nothing to edit the details section is switched
    // off.
    EXPECT_FALSE(page->getRecord()->getLookupSetItems());
    EXPECT_FALSE(page->getDetailsSection()->isEnabled());
}

TEST_F(EntryItemPagesTest, theButtonsFollowTheRowCountAndTheSelectedRow)
{
    auto entry = newEntry();
    entry->setLookupSetItems(listOf({ datedItem(QStringLiteral("a"), 1),
        datedItem(QStringLiteral("b"), 2), datedItem(QStringLiteral("c"), 3) }));
    auto *editor = open(store(entry));
    EntryDatesPage *page = datesOf(editor);
    platform::TableViewer *viewer = page->getViewer();
    struct Case
    {
        int selected;
        bool up;
        bool down;
    };
    // Without a selection (-1) the buttons come out as they do for the first row: up is off, down
    // is on and remove stays on.
    for (const Case c : { Case { -1, false, true }, Case { 0, false, true }, Case { 2, true, false } }) {
        SCOPED_TRACE(c.selected);
        viewer->setSelection(c.selected < 0 ? platform::ElementList {}
                                            : platform::ElementList { viewer->getElementAt(c.selected) },
            false);
        // Called directly, so the check doesn't depend on the selection change having updated the
        // buttons.
        page->updateButtons();
        EXPECT_TRUE(page->getButton(EntryDatesPage::REMOVE)->isEnabled());
        EXPECT_EQ(page->getButton(EntryDatesPage::UP)->isEnabled(), c.up);
        EXPECT_EQ(page->getButton(EntryDatesPage::DOWN)->isEnabled(), c.down);
    }
    // One row: neither way.
    for (int i = 0; i < 2; ++i) {
        viewer->setSelection(platform::ElementList { viewer->getElementAt(0) }, false);
        dialogs->answer(true);
        page->removeItem();
    }
    EXPECT_TRUE(page->getButton(EntryDatesPage::REMOVE)->isEnabled());
    EXPECT_FALSE(page->getButton(EntryDatesPage::UP)->isEnabled());
    EXPECT_FALSE(page->getButton(EntryDatesPage::DOWN)->isEnabled());
}

TEST_F(EntryItemPagesTest, showingAnItemNeverDirtiesAndAClearedTextRemovesItsNote)
{
    auto entry = newEntry();
    auto first = datedItem(QStringLiteral("a"), 1);
    auto note = std::make_shared<LookupItem>();
    note->setName(QStringLiteral("kept"));
    first->setSecondLookup(note);
    entry->setLookupSetItems(listOf({ first, datedItem(QStringLiteral("b"), 2) }));
    auto *editor = open(store(entry));
    EntryDatesPage *page = datesOf(editor);
    platform::TableViewer *viewer = page->getViewer();
    // Shows the second item and then the first, so the fields are refilled in both directions: to
    // an item without a note and back to the one that has it.
    for (int row : { 1, 0 })
        viewer->setSelection(platform::ElementList { viewer->getElementAt(row) }, false);
    EXPECT_EQ(page->getText(2)->toPlainText(), QStringLiteral("kept"));
    EXPECT_FALSE(editor->isDirty());

    const auto item = page->getSelectedItem();
    page->getText(1)->setFocus();
    QTest::keyClicks(page->getText(1), QStringLiteral("  new text "));
    ASSERT_TRUE(item->getFirstLookup());
    // Typing made the note, and the blanks around the text were trimmed off.
    EXPECT_EQ(item->getFirstLookup()->getName(), QStringLiteral("new text"));
    // Clearing the field removes the note object from the item rather than leaving it with an
    // empty name.
    page->getText(2)->clear();
    EXPECT_FALSE(item->getSecondLookup());
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(EntryItemPagesTest, theDetailsPageLabelIsANoteMadeWhenTypedAndRemovedWhenCleared)
{
    auto entry = newEntry();
    entry->setLabelledDateItems(listOf({ labelledItem(QStringLiteral("Label_1 #1"), 1) }));
    auto *editor = open(store(entry));
    auto *page = show<EntryDetailsPage>(editor, AppConstants::ENTRY_PAGE_DETAILS);
    // The test selects nothing; the page has chosen the first item by itself on being shown.
    ASSERT_TRUE(page->getSelectedItem());
    const auto item = page->getSelectedItem();
    EXPECT_FALSE(item->getLookupItem());

    QTest::keyClicks(page->getLabelText(), QStringLiteral("Harvest"));
    ASSERT_TRUE(item->getLookupItem());
    EXPECT_EQ(item->getLookupItem()->getName(), QStringLiteral("Harvest"));
    EXPECT_TRUE(editor->isDirty());
    page->getLabelText()->clear();
    EXPECT_FALSE(item->getLookupItem());
    // Clean again, because the item once more has no note, just as it was stored. If clearing left
    // an empty note behind, the editor would stay dirty.
    EXPECT_FALSE(editor->isDirty());
}

TEST(ItemNameNumberTest, readsTheNumberThatEndsANameAndTheOneAfterTheLastUnderscore)
{
    struct Case
    {
        const char *name;
        std::optional<int> trailing;
        std::optional<int> afterUnderscore;
    };
    // The two readings differ for "Dated_12 #3": it ends in 3, but what follows the last
    // underscore is "12 #3", which isn't a number. A name without an underscore is read as a
    // whole, so "42" gives 42 both ways. 99999999999 is beyond the int limit of 2147483647 and
    // gives no number instead of a wrapped one.
    const Case cases[] = {
        { "Dated_12 #3", 3, std::nullopt },
        { "Item_7", 7, 7 },
        { "Item_12", 12, 12 },
        { "a_b_40", 40, 40 },
        { "abc_", std::nullopt, std::nullopt },
        { "no number", std::nullopt, std::nullopt },
        { "42", 42, 42 },
        { "Item_99999999999", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ItemNameNumber::trailing(QString::fromLatin1(c.name)), c.trailing);
        EXPECT_EQ(ItemNameNumber::afterLastUnderscore(QString::fromLatin1(c.name)), c.afterUnderscore);
    }
}

TEST(ItemTextComparatorTest, ordersByKeyTextInCharacterOrderWithAbsentKeysFirst)
{
    // The key is optional, so the same helper makes records with no key at all.
    const auto item = [](std::optional<QString> key) {
        auto record = std::make_shared<KeyedTextRecord>();
        record->setKeyText(std::move(key));
        return record;
    };
    const ItemTextComparator comparator;
    // Character order, not dictionary order: B has code 66 and a has 97, so the capital comes
    // first. No viewer is passed, so the result rests on the two records alone.
    EXPECT_EQ(comparator.compare(nullptr, item(QStringLiteral("B")), item(QStringLiteral("a"))), -1);
    EXPECT_EQ(comparator.compare(nullptr, item(QStringLiteral("a")), item(QStringLiteral("B"))), 1);
    // A key that starts with the whole of the other one comes after it.
    EXPECT_EQ(comparator.compare(nullptr, item(QStringLiteral("ab")), item(QStringLiteral("a"))), 1);
    EXPECT_EQ(comparator.compare(nullptr, item(QStringLiteral("x")), item(QStringLiteral("x"))), 0);
    // An absent key sorts before a present one, and the next line checks the same pair the other
    // way round, as a sort needs both answers to agree.
    EXPECT_EQ(comparator.compare(nullptr, item(std::nullopt), item(QStringLiteral("a"))), -1);
    EXPECT_EQ(comparator.compare(nullptr, item(QStringLiteral("a")), item(std::nullopt)), 1);
}

} // namespace

} // namespace quillmere::test
