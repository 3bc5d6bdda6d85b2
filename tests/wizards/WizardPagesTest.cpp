/*
 * Drives the wizards through the fixture's scripted dialog service and checks what the pages show,
 * when they can be finished and what a finished wizard stores. A test first hands over a lambda
 * with cancelDialog or finishDialog and then opens the wizard, so the lambda works on the live
 * window while openWizard is still running. Answers to nested dialogs, text prompts and file
 * prompts must likewise be queued before the click that asks for them. Finished wizards leave
 * their records in events, which the tests read once openWizard has returned. Two small fixtures
 * near the end change the seeded rows to show the pages with empty lists.
 */
#include "WizardFixture.h"

#include "core/RecordDaoConstants.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/ImageRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryA.h"
#include "model/TextProfileRecord.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "wizards/NewEntryWizardPage.h"

#include <QCheckBox>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

namespace quillmere::test {
namespace {

class WizardPagesTest : public WizardFixture
{
protected:
    // Opens the wizard, runs the step on its window, and cancels.
    void inspect(const char *wizardId, const std::function<void(QDialog &)> &step)
    {
        // This must come before openWizard: the step is only handed over here and runs on the
        // dialog that the next call brings up. Since the step runs before inspect returns, lambdas
        // may capture a caller's locals by reference.
        dialogs->cancelDialog(step);
        openWizard(QString::fromLatin1(wizardId));
    }
    static bool finishEnabled(QDialog &w) { return finishButton(w)->isEnabled(); }
};

// Finishing depends on two things here, a filled date and a chosen record. Each is taken away and
// given back on its own, so a failure shows which of the two the page missed.
TEST_F(WizardPagesTest, entryPageCascadesAndNeedsAFirstDateAndARecord)
{
    inspect(AppConstants::WIZARD_NEW_ENTRY, [](QDialog &w) {
        EXPECT_EQ(combo(w, "firstCombo")->currentText().isEmpty(), false);
        EXPECT_EQ(combo(w, "secondCombo")->currentIndex(), 0);
        EXPECT_EQ(combo(w, "recordACombo")->currentIndex(), 0);
        EXPECT_TRUE(finishEnabled(w));

        auto *date = w.findChild<platform::DateTimeField *>(QStringLiteral("firstDate"));
        date->setFocus();
        // Delete empties the date and the Up key further down fills it again, so both changes
        // reach the page the way a user's typing would.
        QTest::keyClick(date, Qt::Key_Delete);
        EXPECT_TRUE(date->isEmpty());
        EXPECT_FALSE(finishEnabled(w));
        QTest::keyClick(date, Qt::Key_Up);
        EXPECT_TRUE(finishEnabled(w));

        // Another group: its own members and no records.
        QComboBox *groups = combo(w, "firstCombo");
        // The preferences decide the starting group, so its index is remembered instead of
        // assumed. From index 0 the test moves to 1, from any other index to 0, which needs at
        // least two groups in the seeded data.
        const int garden = groups->currentIndex();
        groups->setCurrentIndex(garden == 0 ? 1 : 0);
        EXPECT_EQ(combo(w, "recordACombo")->count(), 0);
        EXPECT_FALSE(finishEnabled(w));
        // Going back has to refill the record list and choose its first entry again; a page that
        // only refilled it would stay at index -1 and could not be finished.
        groups->setCurrentIndex(garden);
        EXPECT_EQ(combo(w, "recordACombo")->currentIndex(), 0);
        EXPECT_TRUE(finishEnabled(w));
    });
}

TEST_F(WizardPagesTest, entryPageMakesARecordForItsChosenGroupAndMemberAndListsIt)
{
    inspect(AppConstants::WIZARD_NEW_ENTRY, [this](QDialog &w) {
        // Away from the group and member the preferences chose.
        QComboBox *groups = combo(w, "firstCombo");
        groups->setCurrentIndex(groups->currentIndex() == 0 ? 1 : 0);
        const QString group = groups->currentText();
        const QString member = combo(w, "secondCombo")->currentText();
        // With an empty member the comparison in the nested dialog could pass without showing that
        // the choice was handed over. A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_FALSE(member.isEmpty());
        EXPECT_EQ(combo(w, "recordACombo")->count(), 0);

        // Queued before the click, because the click opens the nested wizard and comes back only
        // after it was finished. The lambda refers to group and member by reference, so it has to
        // run while this step is still active.
        dialogs->finishDialog([&](QDialog &nested) {
            EXPECT_EQ(combo(nested, "firstCombo")->currentText(), group);
            EXPECT_EQ(combo(nested, "secondCombo")->currentText(), member);
            type(nested, "nameText", QStringLiteral("East plot"));
        });
        w.findChild<QPushButton *>(QStringLiteral("newRecordAButton"))->click();
        // The list was empty before the click, so the new record must be found at index 0, and
        // without reopening the page.
        EXPECT_EQ(combo(w, "recordACombo")->findText(QStringLiteral("East plot")), 0);
    });
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(WizardPagesTest, entryPageStartsOnTheFirstGroupForAnUnknownPreference)
{
    // The wizard looks up the preference when it opens, so the value is set before each inspect.
    // The first value is a number that belongs to no group, the second is no number at all; a
    // failed lookup and a failed conversion must both end at index 0.
    activator.getPreferenceStore().setValue(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), QStringLiteral("12345"));
    inspect(AppConstants::WIZARD_NEW_ENTRY,
        [](QDialog &w) { EXPECT_EQ(combo(w, "firstCombo")->currentIndex(), 0); });
    activator.getPreferenceStore().setValue(
        QString::fromLatin1(AppConstants::PREF_LAST_GROUP_ID), QStringLiteral("none"));
    inspect(AppConstants::WIZARD_NEW_ENTRY,
        [](QDialog &w) { EXPECT_EQ(combo(w, "firstCombo")->currentIndex(), 0); });
}

TEST_F(WizardPagesTest, blankNamesLeaveEveryPageIncomplete)
{
    for (const char *wizardId :
        { AppConstants::WIZARD_NEW_RECORD_A, AppConstants::WIZARD_NEW_RECORD_B,
            AppConstants::WIZARD_NEW_RECORD_C, AppConstants::WIZARD_NEW_RECORD_D,
            AppConstants::WIZARD_NEW_RECORD_E, AppConstants::WIZARD_NEW_RECORD_F }) {
        // All passes share the same expectations, so the trace is what tells which wizard failed.
        SCOPED_TRACE(wizardId);
        inspect(wizardId, [](QDialog &w) {
            // A page without this list gives null and is skipped. Where the list exists but
            // nothing is chosen, the first entry is taken, because otherwise the finish button
            // could stay off for a reason other than the name.
            if (QComboBox *first = w.findChild<QComboBox *>(QStringLiteral("firstCombo")))
                if (first->currentIndex() < 0)
                    first->setCurrentIndex(0);
            // Three spaces make a text that is not empty but blank, so a page that only tests for
            // an empty string would wrongly allow finishing.
            type(w, "nameText", QStringLiteral("   "));
            EXPECT_FALSE(finishEnabled(w));
            type(w, "nameText", QStringLiteral("x"));
            EXPECT_TRUE(finishEnabled(w));
        });
    }
}

TEST_F(WizardPagesTest, textFieldsTakeNoMoreThanTheirLimits)
{
    struct Limit
    {
        const char *wizardId;
        const char *field;
        // The longest text the field may hold, counted as QString counts it, in UTF-16 units; the
        // letter typed below takes one unit.
        int limit;
    };
    const Limit limits[] = {
        { AppConstants::WIZARD_NEW_RECORD_A, "nameText", 50 },
        { AppConstants::WIZARD_NEW_RECORD_A, "noteText", 50 },
        { AppConstants::WIZARD_NEW_RECORD_B, "nameText", 100 },
        { AppConstants::WIZARD_NEW_RECORD_B, "textA", 40 },
        { AppConstants::WIZARD_NEW_RECORD_B, "textC", 10 },
        { AppConstants::WIZARD_NEW_RECORD_B, "textB", 40 },
        { AppConstants::WIZARD_NEW_RECORD_B, "textD", 50 },
        { AppConstants::WIZARD_NEW_RECORD_C, "nameText", 40 },
        { AppConstants::WIZARD_NEW_RECORD_C, "text12", 30 },
        { AppConstants::WIZARD_NEW_RECORD_D, "textA", 40 },
        { AppConstants::WIZARD_NEW_RECORD_E, "nameText", 50 },
    };
    for (const Limit &l : limits) {
        SCOPED_TRACE(std::string(l.wizardId) + " " + l.field);
        inspect(l.wizardId, [&l](QDialog &w) {
            // Goes five characters over the limit, so a field limited to 50 is given 55. Expecting
            // exactly 50 afterwards catches a missing limit as well as one that is too small.
            type(w, l.field, QString(l.limit + 5, QLatin1Char('w')));
            EXPECT_EQ(field(w, l.field)->text().size(), l.limit);
        });
    }
}

TEST_F(WizardPagesTest, theSecondReferenceNeedsTheFirstIdTen)
{
    // 11 only stands for "not 10": the steps below compare with 10 and accept any other id in the
    // second pass.
    for (const int firstId : { 10, 11 }) {
        SCOPED_TRACE(firstId);
        // The first pass leaves its event behind; without clearing, the size check would fail in
        // the second pass and events[0] would be the old record.
        events.clear();
        dialogs->finishDialog([firstId](QDialog &w) {
            type(w, "nameText", QStringLiteral("Loam"));
            QComboBox *first = combo(w, "firstCombo");
            QComboBox *second = combo(w, "secondCombo");
            // The first list shows the references in name order; find the one by id.
            for (int i = 0; i < first->count(); ++i) {
                // The combo's ids are not read directly. Choosing an entry makes the page enable
                // or disable the second list, and that state tells whether the entry has id 10. If
                // no entry fits, the loop ends on the last one and the expectation after it fails.
                first->setCurrentIndex(i);
                if (second->isEnabled() == (firstId == 10))
                    break;
            }
            EXPECT_EQ(second->isEnabled(), firstId == 10);
            // Qt lets code change the index of a disabled combo, so a choice can be made in the
            // second pass too. The missing second link checked below must then come from the first
            // id and not from an untouched list.
            second->setCurrentIndex(0);
        });
        openWizard(QString::fromLatin1(AppConstants::WIZARD_NEW_RECORD_B));
        ASSERT_EQ(events.size(), 1u);
        const auto profile = std::dynamic_pointer_cast<DetailProfileRecord>(events[0].record);
        ASSERT_TRUE(profile && profile->getFirstLink());
        // Compares two truth values, not two ids: in the second pass a first link with id 12 gives
        // false == false and passes, while id 10 would fail.
        EXPECT_EQ(profile->getFirstLink()->getId() == 10, firstId == 10);
        EXPECT_EQ(profile->getSecondLink() != nullptr, firstId == 10);
    }
}

TEST_F(WizardPagesTest, listButtonsEditTheirListAndTheChoiceListsTheNewValueAtOnce)
{
    struct Case
    {
        const char *wizardId;
        const char *button;
        const char *combo;
    };
    const std::vector<Case> cases {
        { AppConstants::WIZARD_NEW_ENTRY, "firstListButton", "firstCombo" },
        { AppConstants::WIZARD_NEW_ENTRY, "secondListButton", "secondCombo" },
        { AppConstants::WIZARD_NEW_RECORD_A, "firstListButton", "firstCombo" },
        { AppConstants::WIZARD_NEW_RECORD_A, "secondListButton", "secondCombo" },
        { AppConstants::WIZARD_NEW_RECORD_B, "firstListButton", "firstCombo" },
        { AppConstants::WIZARD_NEW_RECORD_B, "secondListButton", "secondCombo" },
        { AppConstants::WIZARD_NEW_RECORD_B, "thirdListButton", "thirdCombo" },
    };
    // Gives each case its own name, from "Added 1" to "Added 7". Finishing the list dialog is
    // separate from cancelling the wizard, so a reused name might be found in a later case
    // although its button had added nothing.
    int added = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.wizardId) + " " + c.button);
        const QString name = QStringLiteral("Added %1").arg(++added);
        inspect(c.wizardId, [&](QDialog &w) {
            // Two prompts are nested here: the button opens the list dialog, and that dialog's add
            // button asks for a text. The text answer is queued inside the list's own step, just
            // before the click that uses it.
            dialogs->finishDialog([&](QDialog &list) {
                dialogs->answerText(name);
                list.findChild<QPushButton *>(QStringLiteral("addButton"))->click();
            });
            auto *button = w.findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isEnabled());
            button->click();
            // Any position will do, because where the name lands depends on the list's order;
            // findText gives -1 only when the name is missing.
            EXPECT_GE(combo(w, c.combo)->findText(name), 0);
        });
    }
    // Many expectations sit inside lambdas and would be skipped silently if their dialog never
    // opened, so the end of the test also checks that the script was consumed.
    EXPECT_EQ(dialogs->unanswered(), 0);
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

TEST_F(WizardPagesTest, theTextProfileListButtonsCreateAColumnSetAndChooseIt)
{
    struct Case
    {
        const char *button;
        const char *combo;
        // The state mainCheck must have afterwards: a set created from the second button must
        // leave the box ticked, one created from the first must leave it clear.
        bool usesSecondList;
    };
    const std::vector<Case> cases {
        { "firstListButton", "firstCombo", false },
        { "secondListButton", "secondCombo", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        const QString name = QStringLiteral("Columns for %1").arg(QLatin1String(c.combo));
        inspect(AppConstants::WIZARD_NEW_RECORD_D, [&](QDialog &w) {
            dialogs->finishDialog([&](QDialog &columns) { type(columns, "nameText", name); });
            auto *button = w.findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isEnabled());
            button->click();
            EXPECT_EQ(combo(w, c.combo)->currentText(), name);
            EXPECT_GE(combo(w, "firstCombo")->findText(name), 0) << "both lists hold it";
            EXPECT_GE(combo(w, "secondCombo")->findText(name), 0) << "both lists hold it";
            EXPECT_EQ(w.findChild<QCheckBox *>(QStringLiteral("mainCheck"))->isChecked(),
                c.usesSecondList);
        });
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

TEST_F(WizardPagesTest, theListPageAddsMovesAndRemovesNumberedEntries)
{
    events.clear();
    dialogs->finishDialog([this](QDialog &w) {
        // A profile stored while the wizard is open joins its list.
        auto second = std::make_shared<TextProfileRecord>();
        second->setName(QStringLiteral("Second"));
        second->setFirstNumber(
            activator.getRecordRegistry()->getTextDetailsRecordList()->front()->getId());
        // The profile is inserted and committed before the registry learns of it, so its row
        // already exists when the list refers to it and the join further down can find its name.
        RecordDaoConstants::get().RECORD_STORE_DAO.insertProfile(connection(), *second);
        connection().commit();
        activator.getRecordRegistry()->addTextProfileRecord(second);
        QComboBox *profiles = combo(w, "profileCombo");
        // The modulo below switches between index 0 and 1, so it needs the seeded profile and the
        // one just added.
        ASSERT_EQ(profiles->count(), 2);

        type(w, "nameText", QStringLiteral("Shortlist"));
        const auto button = [&w](const char *name) {
            return w.findChild<QPushButton *>(QString::fromLatin1(name));
        };
        auto *table = w.findChild<QTableView *>(QStringLiteral("itemsTable"));
        const auto cell = [table](int row, int column) {
            return table->model()->index(row, column).data().toString();
        };
        // Chooses the profiles 0, 1, 0. With A for index 0 and B for index 1 the rows read A B A,
        // so the same profile may be listed twice and last holds A.
        for (int i = 0; i < 3; ++i) {
            profiles->setCurrentIndex(i % 2);
            QTest::mouseClick(button("addButton"), Qt::LeftButton);
        }
        // The added entry is selected: the last one can go up, not down.
        ASSERT_EQ(table->model()->rowCount(), 3);
        EXPECT_TRUE(button("upButton")->isEnabled());
        EXPECT_FALSE(button("downButton")->isEnabled());
        const QString last = cell(2, 1);

        table->selectRow(0);
        EXPECT_FALSE(button("upButton")->isEnabled());
        // The selection has to travel with the moved row. A B A becomes B A A after one click, and
        // the second click swaps the two A rows, so row 1 holds A. Had the selection stayed on row
        // 0, the second click would undo the first and row 1 would hold B.
        QTest::mouseClick(button("downButton"), Qt::LeftButton);
        QTest::mouseClick(button("downButton"), Qt::LeftButton);
        EXPECT_EQ(cell(1, 1), last);
        table->selectRow(0);
        // Removes B from B A A. The two A rows left must be numbered 1 and 2 again without a gap,
        // and with no row selected the remove button goes off.
        QTest::mouseClick(button("removeButton"), Qt::LeftButton);
        ASSERT_EQ(table->model()->rowCount(), 2);
        EXPECT_FALSE(button("removeButton")->isEnabled());
        EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
        EXPECT_EQ(cell(0, 1), last);
        EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    });
    openWizard(QString::fromLatin1(AppConstants::WIZARD_NEW_RECORD_E));

    // One event comes from the profile the step added to the registry, the other from the finished
    // list. The list is announced last, which is why back() is read.
    ASSERT_EQ(events.size(), 2u);
    const auto list = std::dynamic_pointer_cast<ItemListA>(events.back().record);
    ASSERT_TRUE(list && list->getEntries());
    // Reads the stored rows by position and walks them beside the entries in memory, so both must
    // have the same order. The ASSERT in the loop catches too few rows, the final next() too many.
    auto rows = connection().executeQuery(
        QStringLiteral("SELECT p.name, e.position FROM item_list_entry_a e JOIN "
                       "text_profile_record p ON p.id = e.linked_record_id WHERE e.number = ? "
                       "ORDER BY e.position"),
        { *list->getId() });
    for (const auto &entry : *list->getEntries()) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.getText(1), entry->getLinkedRecord()->getName());
        EXPECT_EQ(rows.getInt(2), entry->getPosition());
    }
    EXPECT_FALSE(rows.next());
}

TEST_F(WizardPagesTest, theNoteListPageKeepsAPictureAndItsScaledCopyAndRefusesABrokenFile)
{
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("wide.png"));
    const QString broken = files.filePath(QStringLiteral("broken.png"));
    // Exactly twice as wide as high, so the expected height of the scaled copy follows from its
    // width alone.
    QImage wide(1200, 600, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, so it is filled before it is saved.
    wide.fill(Qt::darkGreen);
    ASSERT_TRUE(wide.save(picture));
    {
        // The inner block ends the file object's life, which closes the file and writes out its
        // content before the wizard reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    QByteArray pictureBytes;
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The encoded bytes are kept, not the decoded pixels, so the later comparison shows that
        // the picture is stored unchanged and not encoded anew.
        pictureBytes = file.readAll();
    }

    events.clear();
    dialogs->finishDialog([this](QDialog &w) {
        type(w, "nameText", QStringLiteral("Notes"));
        auto *choose = w.findChild<QPushButton *>(QStringLiteral("choosePictureButton"));
        // The first click receives the good picture and the second the broken file, so the error
        // count goes from 0 to 1 between them.
        QTest::mouseClick(choose, Qt::LeftButton);
        EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 0);
        QTest::mouseClick(choose, Qt::LeftButton);
        EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Error), 1);
    });
    // Paths are given out in the order they were queued, and both are needed while openWizard
    // runs, so they are queued here, good one first.
    dialogs->answerPath(picture);
    dialogs->answerPath(broken);
    openWizard(QString::fromLatin1(AppConstants::WIZARD_NEW_RECORD_F));

    ASSERT_EQ(events.size(), 1u);
    const auto list = std::dynamic_pointer_cast<ItemListB>(events[0].record);
    ASSERT_TRUE(list && list->getImage());
    // The broken file was chosen last, so finding the first picture's bytes also shows that a
    // refused file does not displace the picture already chosen.
    EXPECT_EQ(list->getImage()->getImageData(), pictureBytes);
    const auto scaled = list->getImage()->getScaledImageData();
    ASSERT_TRUE(scaled);
    const QImage copy = QImage::fromData(*scaled, "JPEG");
    EXPECT_EQ(copy.width(), activator.getPictureWidth());
    // Half the width, rounded up: a width of 300 gives 301 / 2 = 150, and a width of 301 gives 302
    // / 2 = 151.
    EXPECT_EQ(copy.height(), (activator.getPictureWidth() + 1) / 2);
}

class EmptyGroupsTest : public WizardFixture
{
protected:
    void seed() override
    {
        // The base seed is not called, so this replaces the usual preparation. Members go before
        // their groups, so no member row is left pointing at a deleted group in between.
        exec("DELETE FROM lookup_group_member");
        exec("DELETE FROM lookup_group");
        connection().commit();
    }
};

TEST_F(EmptyGroupsTest, anEmptyFirstListLeavesTheOthersEmptyAndFinishOff)
{
    dialogs->cancelDialog([](QDialog &w) {
        EXPECT_EQ(combo(w, "firstCombo")->count(), 0);
        EXPECT_EQ(combo(w, "secondCombo")->count(), 0);
        EXPECT_EQ(combo(w, "recordACombo")->count(), 0);
        EXPECT_FALSE(finishButton(w)->isEnabled());
    });
    openWizard(QString::fromLatin1(AppConstants::WIZARD_NEW_ENTRY));
}

class NoColumnSetsTest : public WizardFixture
{
protected:
    void seed() override
    {
        // Unlike the fixture above, this one keeps the base data and then takes away only the
        // column sets, so their absence is what the test sees.
        WizardFixture::seed();
        exec("DELETE FROM text_details_record");
        connection().commit();
    }
};

// A text profile is filed under a column set: without one there is nothing to
// finish until the button beside the list made one.
TEST_F(NoColumnSetsTest, aTextProfileNeedsAColumnSetWhichItsButtonCreates)
{
    events.clear();
    dialogs->finishDialog([this](QDialog &w) {
        type(w, "nameText", QStringLiteral("Tall"));
        EXPECT_EQ(combo(w, "firstCombo")->count(), 0);
        EXPECT_FALSE(finishButton(w)->isEnabled());
        // The step for the column set dialog is queued while the profile wizard is already open,
        // because the button clicked next is what opens that dialog.
        dialogs->finishDialog(
            [](QDialog &columns) { type(columns, "nameText", QStringLiteral("Sizes")); });
        w.findChild<QPushButton *>(QStringLiteral("firstListButton"))->click();
        EXPECT_EQ(combo(w, "firstCombo")->currentText(), QStringLiteral("Sizes"));
        EXPECT_TRUE(finishButton(w)->isEnabled());
    });
    openWizard(QString::fromLatin1(AppConstants::WIZARD_NEW_RECORD_D));

    EXPECT_EQ(dialogs->unanswered(), 0);
    std::shared_ptr<TextProfileRecord> profile;
    // The column set made on the way can be among the events too, so the profile is picked by its
    // type and not by a fixed index.
    for (const RecordEvent &event : events)
        if (auto added = std::dynamic_pointer_cast<TextProfileRecord>(event.record))
            profile = added;
    ASSERT_NE(profile, nullptr) << "stored and announced";
    const auto &sets = activator.getRecordRegistry()->getTextDetailsRecordList();
    // The fixture deleted the other sets, so the only one left must be the one the button made,
    // and the profile has to carry its id.
    ASSERT_EQ(sets->size(), 1U);
    EXPECT_EQ(profile->getFirstNumber(), sets->front()->getId());
}

} // namespace
} // namespace quillmere::test
