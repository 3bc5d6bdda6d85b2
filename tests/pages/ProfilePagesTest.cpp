/*
 * Drives the column table form and the entry summary page inside a started workbench, from widget
 * input down to the database row. Each test first stores its records and registers them, then
 * opens an editor on one of them and acts on the page's fields, lists and buttons. Edits show up
 * in the editor's working copy at once, while the stored row changes only with a save, so the
 * checks look at both places. The order matters: a profile refers to its column sets by id, so
 * those sets have to be stored before it.
 */
#include "pages/ColumnTableFormPage.h"
#include "pages/EntrySummaryPage.h"

#include "core/DataAccessHandle.h"
#include "core/RecordDaoConstants.h"
#include "core/RecordRegistry.h"
#include "editors/ColumnTableFormEditor.h"
#include "editors/SummaryFormEditor.h"
#include "model/ItemListA.h"
#include "model/ItemListAEditorInput.h"
#include "model/ItemListEntryA.h"
#include "model/LookupItem.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "model/TextProfileRecordEditorInput.h"
#include "persistence/ChangeDaoConstants.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/TableViewer.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace quillmere::test {

// Column sets (text details records) and profiles stored and listed on the
// program's workbench.
class ProfilePagesTest : public AppWorkbenchFixture
{
protected:
    // The base class has to be set up before the workbench starts; the helpers below need both, as
    // they reach the database, the registry and the event admin through the activator.
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        startWorkbench();
    }

    // Called afresh for each step, so an insert and the commit after it count on openConnection()
    // handing back the same connection.
    ResultRowReader &connection() { return *activator.getDataAccessHandle()->openConnection(); }
    RecordRegistry &registry() { return *activator.getRecordRegistry(); }

    // A column set whose first texts are the captions given (empty: none).
    std::shared_ptr<TextDetailsRecord> storeColumnSet(
        const QString &name, const std::vector<QString> &captions)
    {
        // The record has no id until it has been inserted, so storeProfile() can only refer to
        // sets that came out of this method.
        auto record = std::make_shared<TextDetailsRecord>();
        record->setName(name);
        using Setter = void (TextDetailsRecord::*)(std::optional<QString>);
        // Position i in the captions picks setter i, which fills text i + 1. The table has ten
        // entries and the index is not checked, so pass at most ten captions.
        const Setter setters[] = { &TextDetailsRecord::setText1, &TextDetailsRecord::setText2,
            &TextDetailsRecord::setText3, &TextDetailsRecord::setText4,
            &TextDetailsRecord::setText5, &TextDetailsRecord::setText6,
            &TextDetailsRecord::setText7, &TextDetailsRecord::setText8,
            &TextDetailsRecord::setText9, &TextDetailsRecord::setText10 };
        for (std::size_t i = 0; i < captions.size(); ++i) {
            // An empty caption leaves its text unset instead of storing an empty string: { "",
            // "Shape" } sets text 2 alone.
            if (!captions[i].isEmpty())
                (record.get()->*setters[i])(captions[i]);
        }
        // Insert and commit come before the registration, so whoever hears of the new record
        // through the registry already finds it with an id and a row.
        RecordDaoConstants::get().MULTI_TEXT_RECORD_DAO.insert(connection(), *record);
        connection().commit();
        registry().addTextDetailsRecord(record);
        return record;
    }

    // A profile holds its group's id in the first number and its column set's id in the second.
    // The group is required and must be stored already; null columns leave the second number
    // absent, which the summary test uses.
    std::shared_ptr<TextProfileRecord> storeProfile(const QString &name,
        const std::shared_ptr<TextDetailsRecord> &group,
        const std::shared_ptr<TextDetailsRecord> &columns)
    {
        auto record = std::make_shared<TextProfileRecord>();
        record->setName(name);
        record->setFirstNumber(group->getId());
        if (columns)
            record->setSecondNumber(columns->getId());
        RecordDaoConstants::get().RECORD_STORE_DAO.insertProfile(connection(), *record);
        connection().commit();
        registry().addTextProfileRecord(record);
        return record;
    }

    // Gives two null pointers if the editor is not of the expected type, and a null page if
    // another page is active. A page that is not null therefore implies an editor that is not
    // null, which is why the tests assert the page alone.
    template<typename Editor, typename Page, typename Input, typename Record>
    std::pair<Editor *, Page *> open(const std::shared_ptr<Record> &record, const char *editorId)
    {
        auto *editor = dynamic_cast<Editor *>(page()->openEditor(
            std::make_shared<Input>(record, QString(), QString()), QString::fromLatin1(editorId)));
        // Lets pending events run before the active page is asked for and its widgets are used.
        QApplication::processEvents();
        return { editor, editor ? dynamic_cast<Page *>(editor->getActivePageInstance()) : nullptr };
    }

    // Goes through the slots in order and skips those without a field, so the result shows both
    // which captions produced a field and in what sequence.
    static QStringList valueNames(const ColumnTableFormPage &page)
    {
        QStringList names;
        for (int slot = 0; slot < ColumnTableFormPage::VALUE_COUNT; ++slot) {
            if (const QLineEdit *field = page.getValueText(slot))
                names << field->objectName();
        }
        return names;
    }

    static void choose(platform::ComboViewer &viewer, const platform::ObjectPtr &element)
    {
        viewer.setSelection(platform::ElementList { element }, true);
    }

    // Sends the registry's event by hand, without changing the registry or the database, so a test
    // can decide exactly when a change becomes known.
    void announce(const char *action, const std::shared_ptr<TextDetailsRecord> &record)
    {
        QVariantHash properties;
        properties.insert(QLatin1String(RecordRegistry::PROPERTY_ACTION), QLatin1String(action));
        // QVariant keeps the static type it was given, so the cast decides that the pointer
        // travels as one to platform::Object and not as one to TextDetailsRecord.
        properties.insert(QLatin1String(RecordRegistry::PROPERTY_RECORD),
            QVariant::fromValue(std::static_pointer_cast<platform::Object>(record)));
        activator.getEventAdmin().sendEvent(
            { QLatin1String(RecordRegistry::TOPIC_TEXT_DETAILS_RECORD), properties });
    }
};

// Follows one profile through a single editor session. The steps build on each other: values typed
// under the first column set are still expected in the row saved under the second.
TEST_F(ProfilePagesTest, theValueFieldsFollowTheChosenColumnSetAndEditsReachTheProfile)
{
    const auto group = storeColumnSet(QStringLiteral("Group"), {});
    const auto wide = storeColumnSet(QStringLiteral("Wide"),
        { "Colour", "", "Size", "", "", "", "Count", "", "Weight", "" });
    const auto narrow = storeColumnSet(QStringLiteral("Narrow"), { "", "Shape" });
    const auto profile = storeProfile(QStringLiteral("Profile"), group, wide);
    auto [editor, page] = open<ColumnTableFormEditor, ColumnTableFormPage,
        TextProfileRecordEditorInput>(profile, AppConstants::EDITOR_TEXT_PROFILE_RECORD);
    ASSERT_NE(page, nullptr);
    // What the fields write to. The stored row is compared separately below, through the DAO.
    TextProfileRecord &working = *editor->getContext()->getWorking();

    // Wide has captions at slots 0, 2, 6 and 8. Numbering starts again with each kind of value:
    // slot 6 is the first number and slot 8 the first decimal.
    EXPECT_EQ(valueNames(*page),
        (QStringList { "valueText1", "valueText3", "valueNumber1", "valueDecimal1" }));
    struct Limit
    {
        QLineEdit *field;
        int limit;
    };
    // The object name in the failure message tells which of the five fields has the wrong limit.
    for (const Limit &row : { Limit { page->getText(1), 70 }, Limit { page->getText(2), 40 },
             Limit { page->getText(3), 50 }, Limit { page->getNumberText(), 8 },
             Limit { page->getValueText(0), 50 } })
        EXPECT_EQ(row.field->maxLength(), row.limit) << row.field->objectName().toStdString();

    // Texts are written trimmed; an emptied value is absent, not empty.
    QTest::keyClicks(page->getValueText(0), QStringLiteral(" red "));
    // Slot 0 writes the profile's third text; slot 1, used further down, writes the fourth.
    EXPECT_EQ(working.getThirdText(), QStringLiteral("red"));
    EXPECT_TRUE(editor->isDirty());
    page->getValueText(0)->clear();
    EXPECT_EQ(working.getThirdText(), std::nullopt);
    // The dirty state follows the content and not the fact that something was typed: once the
    // value is absent again, as it was stored, the editor counts as unchanged.
    EXPECT_FALSE(editor->isDirty());

    // Numbers: "12a" is refused whole; an unparsable decimal keeps the last value.
    QTest::keyClicks(page->getValueText(6), QStringLiteral("12a"));
    // keyClicks() sends one key at a time, so "12" already stands in the field when the letter
    // arrives and is dropped.
    EXPECT_EQ(page->getValueText(6)->text(), QStringLiteral("12"));
    // Slot 6 goes to the third number because the first two hold the ids of the group and the
    // column set.
    EXPECT_EQ(working.getThirdNumber(), 12);
    page->getValueText(8)->setText(QStringLiteral("2.5"));
    EXPECT_EQ(working.getFirstAmount(), 2.5);
    // setText() does not pass through a line edit's validator, so text that typing might not
    // produce can still reach the page's conversion.
    page->getValueText(8)->setText(QStringLiteral("2.5."));
    EXPECT_EQ(working.getFirstAmount(), 2.5);
    // Eight digits fill the field's limit of 8, so this is the largest number it can take, and it
    // still fits a 32-bit integer.
    page->getNumberText()->setText(QStringLiteral("99999999"));
    EXPECT_EQ(working.getFifthNumber(), 99999999);

    // Another column set replaces the fields at once.
    choose(*page->getReferenceB(), narrow);
    // The choice is kept as an id. The value fields are built anew with it, so field pointers
    // fetched earlier must not be used after this point.
    EXPECT_EQ(working.getSecondNumber(), narrow->getId());
    EXPECT_EQ(valueNames(*page), (QStringList { "valueText2" }));

    // Delete in the group list clears the group; without one the profile
    // cannot be listed, so saving is refused and nothing is written.
    ASSERT_EQ(working.getFirstNumber(), group->getId());
    // The key goes to the combo box itself, since that is the widget which has the focus when a
    // user presses Delete.
    QTest::keyClick(page->getReferenceA()->getCombo(), Qt::Key_Delete);
    EXPECT_EQ(working.getFirstNumber(), std::nullopt);
    // The local name page hides the fixture's page() method, hence the explicit this.
    EXPECT_FALSE(this->page()->saveEditor(editor, false));
    EXPECT_TRUE(editor->isDirty());
    // The working copy already refers to Narrow, so finding Wide's id in the row shows that the
    // refused save left the database alone.
    EXPECT_EQ(RecordDaoConstants::get()
                  .RECORD_STORE_DAO.findById(connection(), *profile->getId())
                  ->getSecondNumber(),
        wide->getId());
    // Choosing the group again fulfils the condition for saving, which the two saves below depend
    // on.
    choose(*page->getReferenceA(), group);
    EXPECT_EQ(working.getFirstNumber(), group->getId());

    // Save, edit, save again: the second edit is stored.
    page->getText(1)->setText(QStringLiteral("Renamed"));
    ASSERT_TRUE(editor->isDirty());
    ASSERT_TRUE(this->page()->saveEditor(editor, false));
    // Under Narrow the only field is in slot 1. The edit comes after a successful save, so the
    // editor has to notice changes against the newly saved state.
    page->getValueText(1)->setText(QStringLiteral("round"));
    ASSERT_TRUE(this->page()->saveEditor(editor, false));
    const auto stored
        = RecordDaoConstants::get().RECORD_STORE_DAO.findById(connection(), *profile->getId());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getName(), QStringLiteral("Renamed"));
    EXPECT_EQ(stored->getFourthText(), QStringLiteral("round"));
    // The 12 was typed while Wide was chosen. Narrow shows no number field, yet the value is kept:
    // changing the column set removes fields, not data.
    EXPECT_EQ(stored->getThirdNumber(), 12);
    EXPECT_EQ(stored->getSecondNumber(), narrow->getId());
}

// Whether the page was rebuilt is read from the address of a value field: the same pointer means
// the fields were left alone.
TEST_F(ProfilePagesTest, columnSetEventsRefreshTheListOrRebuildOnlyTheSetInUse)
{
    const auto group = storeColumnSet(QStringLiteral("Group"), {});
    const auto used = storeColumnSet(QStringLiteral("Used"), { "Colour" });
    const auto unused = storeColumnSet(QStringLiteral("Unused"), { "Shape" });
    const auto profile = storeProfile(QStringLiteral("Profile"), group, used);
    auto [editor, page] = open<ColumnTableFormEditor, ColumnTableFormPage,
        TextProfileRecordEditorInput>(profile, AppConstants::EDITOR_TEXT_PROFILE_RECORD);
    ASSERT_NE(page, nullptr);
    const QLineEdit *before = page->getValueText(0);
    ASSERT_NE(before, nullptr);
    // The count is measured and not written as a literal, so the test does not depend on how many
    // sets the registry held beforehand.
    const int listed = page->getReferenceB()->getItemCount();
    ASSERT_EQ(page->getReferenceA()->getItemCount(), listed);

    // A set added elsewhere shows in both lists, which keep their choice; the
    // values stay as they are.
    const auto added = storeColumnSet(QStringLiteral("Added"), { "Size" });
    EXPECT_EQ(page->getReferenceB()->getItemCount(), listed + 1);
    EXPECT_EQ(page->getReferenceA()->getItemCount(), listed + 1);
    EXPECT_EQ(page->getValueText(0), before);
    EXPECT_EQ(page->getReferenceB()->getSelectedElements().size(), 1u);
    ASSERT_EQ(page->getReferenceA()->getSelectedElements().size(), 1u);
    const auto chosenGroup = std::dynamic_pointer_cast<TextDetailsRecord>(
        page->getReferenceA()->getSelectedElements().front());
    ASSERT_NE(chosenGroup, nullptr);
    // Ids are compared, so the check also holds if the list offers another object for the same
    // record.
    EXPECT_EQ(chosenGroup->getId(), group->getId());
    EXPECT_FALSE(editor->isDirty());

    // A change of a set not in use changes nothing; of the set in use rebuilds.
    unused->setText2(QStringLiteral("Other"));
    // Only the object in memory has a new caption; nothing is stored for it. The page has to tell
    // from the record in the event that its own set is not concerned.
    announce(RecordRegistry::ACTION_CHANGED, unused);
    EXPECT_EQ(page->getValueText(0), before);
    used->setText2(QStringLiteral("Size"));
    announce(RecordRegistry::ACTION_CHANGED, used);
    // The second caption was added just before the event, so the rebuilt page has a field for slot
    // 1 as well.
    EXPECT_EQ(valueNames(*page), (QStringList { "valueText1", "valueText2" }));
    // Rebuilding the fields fills them from the working copy and must not count as an edit.
    EXPECT_FALSE(editor->isDirty());

    // Closed, the page hears nothing more.
    ColumnTableFormPage *closedPage = page;
    EXPECT_TRUE(closedPage->isSubscribed());
    closedPage->dispose();
    EXPECT_FALSE(closedPage->isSubscribed());
}

// Entry positions are checked together with the row order after each step, as the two could drift
// apart when only one of them is updated.
TEST_F(ProfilePagesTest, theSummaryListNumbersItsEntriesOneToNThroughAddRemoveAndMoves)
{
    const auto group = storeColumnSet(QStringLiteral("Group"), {});
    std::vector<std::shared_ptr<TextProfileRecord>> profiles;
    for (const char *name : { "First", "Second", "Third", "Fourth" })
        profiles.push_back(storeProfile(QLatin1String(name), group, nullptr));
    auto list = std::make_shared<ItemListA>();
    list->setName(QStringLiteral("Summary"));
    // Saved before it is registered and opened; the id that load() needs at the end comes from
    // this step.
    ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.save(connection(), nullptr, list);
    connection().commit();
    registry().addItemListA(list);
    auto [editor, page] = open<SummaryFormEditor, EntrySummaryPage, ItemListAEditorInput>(
        list, AppConstants::EDITOR_ITEM_LIST_A);
    ASSERT_NE(page, nullptr);
    ItemListA &working = *editor->getContext()->getWorking();

    // The picker stands in for the selection window. It notes how many profiles it is told are
    // listed already, then hands out First to Fourth in turn and null once they are used up. It
    // captures local variables by reference, so it must not be called after the test body ends.
    std::vector<std::size_t> offeredCounts;
    std::size_t next = 0;
    page->setEntryPicker([&](QWidget *, const std::vector<std::shared_ptr<TextProfileRecord>> &listed) {
        offeredCounts.push_back(listed.size());
        return next < profiles.size() ? profiles[next++] : nullptr;
    });
    const auto click = [&](EntrySummaryPage::Button button) {
        QTest::mouseClick(page->getButton(button), Qt::LeftButton);
    };
    // Yields one string per row, such as "Second@1", so a single comparison covers row order and
    // stored position. Every entry needs a linked record with a name and a position, as these are
    // dereferenced unchecked.
    const auto order = [&] {
        QStringList rows;
        platform::TableViewer &viewer = *page->getViewer();
        for (int row = 0; row < viewer.getItemCount(); ++row) {
            const auto entry = std::dynamic_pointer_cast<ItemListEntryA>(viewer.getElementAt(row));
            rows << *entry->getLinkedRecord()->getName() + QLatin1Char('@')
                    + QString::number(*entry->getPosition());
        }
        return rows;
    };

    // A summary without entries has no list at all, not an empty one; the first add creates it.
    ASSERT_EQ(working.getEntries(), nullptr);
    EXPECT_FALSE(page->getButton(EntrySummaryPage::REMOVE)->isEnabled());
    click(EntrySummaryPage::ADD);
    ASSERT_NE(working.getEntries(), nullptr);
    EXPECT_EQ(order(), QStringList { "First@1" });
    click(EntrySummaryPage::ADD);
    click(EntrySummaryPage::ADD);
    EXPECT_EQ(offeredCounts, (std::vector<std::size_t> { 0, 1, 2 })) << "listed ones are left out";
    EXPECT_TRUE(editor->isDirty());

    // Removing the first renumbers the rest, so the next added never repeats a number.
    page->getViewer()->setSelection(platform::ElementList { page->getViewer()->getElementAt(0) });
    // The answer is queued before the click because the confirmation is asked while the click is
    // still being handled.
    dialogs->answer(true);
    click(EntrySummaryPage::REMOVE);
    // First@1 is gone, so Second moves from 2 to 1 and Third from 3 to 2.
    EXPECT_EQ(order(), (QStringList { "Second@1", "Third@2" }));
    click(EntrySummaryPage::ADD);
    // Two entries are left, so the new one gets 3. Had Third kept its old 3, both would now share
    // that number.
    EXPECT_EQ(order(), (QStringList { "Second@1", "Third@2", "Fourth@3" }));

    // Moves swap neighbours: the last up, then the first up does nothing.
    click(EntrySummaryPage::UP);
    // No row was selected by hand after the add: the new entry is the selected one, so Up moves
    // Fourth from 3 to 2 and Third takes its place.
    EXPECT_EQ(order(), (QStringList { "Second@1", "Fourth@2", "Third@3" }));
    page->getViewer()->setSelection(platform::ElementList { page->getViewer()->getElementAt(0) });
    EXPECT_FALSE(page->getButton(EntrySummaryPage::UP)->isEnabled());
    EXPECT_TRUE(page->getButton(EntrySummaryPage::DOWN)->isEnabled());
    click(EntrySummaryPage::DOWN);
    // Second was selected in the first row and trades places with Fourth; Third is not touched.
    EXPECT_EQ(order(), (QStringList { "Fourth@1", "Second@2", "Third@3" }));

    ASSERT_TRUE(this->page()->saveEditor(editor, false));
    const auto stored = ChangeDaoConstants::get().ILLUSTRATED_CHANGE_DAO.load(
        connection(), *list->getId(), registry());
    // Loaded from the database and not taken from the working copy, so the entries themselves must
    // have been written.
    ASSERT_NE(stored->getEntries(), nullptr);
    EXPECT_EQ(stored->getEntries()->size(), 3u);

    // Removing every entry leaves no list.
    for (int i = 0; i < 3; ++i) {
        // Row 0 is chosen each time because the remaining rows move up after a removal. Each round
        // also needs its own answer to the confirmation.
        page->getViewer()->setSelection(platform::ElementList { page->getViewer()->getElementAt(0) });
        dialogs->answer(true);
        click(EntrySummaryPage::REMOVE);
    }
    EXPECT_EQ(working.getEntries(), nullptr);
    EXPECT_FALSE(page->getButton(EntrySummaryPage::REMOVE)->isEnabled());
    ASSERT_TRUE(this->page()->saveEditor(editor, false));
    // Saving the summary without a list must also delete the three rows stored before, or loading
    // would bring them back.
    EXPECT_EQ(ChangeDaoConstants::get()
                  .ILLUSTRATED_CHANGE_DAO.load(connection(), *list->getId(), registry())
                  ->getEntries(),
        nullptr);
}

} // namespace quillmere::test
