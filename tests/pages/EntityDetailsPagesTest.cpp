/*
 * Drives the two details pages of an entry's measures, with their weight, length, date, choice and
 * text fields, as a user would, and checks what reaches the item behind them. A test builds a
 * page, hands it a selection with selectionChanged and then types into the fields or changes the
 * unit preference. Edits flow from the field into the selected item and are counted in
 * owner.changes; unit events flow the other way and refill the fields from the stored value.
 * Stored weights are grams and stored lengths are inches, whatever unit is shown.
 */
#include "DetailsPageFixture.h"

#include "model/LookupItem.h"
#include "model/Weight.h"
#include "pages/EntityDetailsComposite.h"
#include "pages/EntitySectionComposite.h"
#include "pages/ImageSection.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/forms/Section.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "wizards/LengthUnitConverter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

class EntityDetailsPagesTest : public DetailsPageFixture
{
protected:
    // Builds the page without shared listeners and hands it to the caller, whose local pointer
    // destroys it before the fixture's weight and lengths go.
    std::unique_ptr<EntitySectionComposite> sectionPage()
    {
        auto page = std::make_unique<EntitySectionComposite>(owner, weight, lengths,
            EntityDetailsPageBase::SharedListeners {});
        build(*page);
        return page;
    }

    // Deletes the old text before typing, so an empty text leaves the field cleared; typing alone
    // would send no key at all and keep the old value. Real key events are used so that the page
    // reacts as it does to a user.
    static void retype(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // googletest builds a new fixture object for each test, so neither converter carries a unit
    // over from one test to the next.
    std::shared_ptr<Weight> weight = std::make_shared<Weight>(true, 0.0);
    std::shared_ptr<LengthUnitConverter> lengths = std::make_shared<LengthUnitConverter>(true);
};

TEST_F(EntityDetailsPagesTest, typedWeightsStoreTheirGramsInEitherUnit)
{
    struct Case
    {
        const char *unit;
        const char *large;
        const char *small;
        const char *drams;
        double grams;
    };
    // In imperial the expected grams are whole drams times 1.7718452, with 16 drams to the ounce
    // and 16 ounces to the pound. For 1 lb 2 oz 3 dr that is 256 + 32 + 3 = 291 drams, and 291 *
    // 1.7718452 = 515.6069532 g.
    const Case cases[] = {
        { "metric", "1", "5", "", 1005.0 },
        { "metric", "2", "350", "", 2350.0 },
        { "imperial", "1", "0", "0", 453.5923712 },
        { "imperial", "1", "2", "3", 515.6069532 },
    };
    // One page serves all the cases, so the step from the metric rows to the imperial ones also
    // has to switch fields that already exist.
    auto page = sectionPage();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.large + "/" + c.small + "/" + c.drams);
        setWeightUnit(c.unit);
        // A new item per case keeps a weight typed for the previous case from satisfying the
        // check.
        const auto measure = item();
        page->selectionChanged(nullptr, selectionOf({ measure }));
        retype(page->getWeightText(1), QString::fromLatin1(c.large));
        retype(page->getWeightText(2), QString::fromLatin1(c.small));
        if (*c.drams)
            retype(page->getWeightText(3), QString::fromLatin1(c.drams));
        ASSERT_TRUE(measure->getFirstMeasure());
        EXPECT_NEAR(*measure->getFirstMeasure(), c.grams, 1e-7);
    }
}

TEST_F(EntityDetailsPagesTest, aWeightUnitEventSwitchesTheFieldsAndRefillsFromTheSameGrams)
{
    auto page = sectionPage();
    const auto measure = item(1500.0);
    page->selectionChanged(nullptr, selectionOf({ measure }));
    EXPECT_EQ(page->getWeightText(1)->text(), "1");
    EXPECT_EQ(page->getWeightText(2)->text(), "500");
    EXPECT_FALSE(page->getWeightText(3)->isVisible());
    EXPECT_EQ(page->getWeightText(2)->maxLength(), 3);

    setWeightUnit("imperial");
    EXPECT_TRUE(page->getWeightText(3)->isVisible());
    EXPECT_TRUE(page->getWeightUnit(3)->isVisible());
    EXPECT_EQ(page->getWeightUnit(1)->text(), "lb");
    EXPECT_EQ(page->getWeightUnit(2)->text(), "oz");
    // Two digits hold the ounces, which stay below 16, while the metric field needs three for up
    // to 999 g.
    EXPECT_EQ(page->getWeightText(2)->maxLength(), 2);
    // 1500 g are 846 whole drams: 3 lb 4 oz 14 dr.
    EXPECT_EQ(page->getWeightText(1)->text(), "3");
    EXPECT_EQ(page->getWeightText(2)->text(), "4");
    EXPECT_EQ(page->getWeightText(3)->text(), "14");
    // The fields now show less than the item holds: 846 drams are about 1498.98 g. Writing them
    // back during the refill would lose a gram at each change of unit, so the stored value has to
    // stay exactly 1500.
    EXPECT_EQ(measure->getFirstMeasure(), 1500.0);
    EXPECT_EQ(owner.changes, 0) << "refilling the fields is no edit";
}

TEST_F(EntityDetailsPagesTest, aLengthInCentimetresIsStoredInInchesAndShownAgain)
{
    auto page = sectionPage();
    const auto measure = item();
    page->selectionChanged(nullptr, selectionOf({ measure }));
    retype(page->getLengthText(1), QStringLiteral("10"));
    ASSERT_TRUE(measure->getSecondMeasure());
    // 10 cm / 2.54 = 3.937008 in, kept as a float, hence the comparison with float tolerance.
    EXPECT_FLOAT_EQ(*measure->getSecondMeasure(), 3.937008f);
    // The typed "10" comes back as "10.00" because refresh fills the field from the stored inches
    // and formats the result with two decimals.
    page->refresh();
    EXPECT_EQ(page->getLengthText(1)->text(), "10.00");
    retype(page->getLengthText(1), QString());
    EXPECT_FALSE(measure->getSecondMeasure()) << "an emptied length is none";

    // Set on the model behind the page's back; the unit event that follows is what brings it into
    // the second length field. 2 in * 2.54 gives the 5.08 expected after the switch back.
    measure->setThirdMeasure(2.0f);
    setLengthUnit("imperial");
    EXPECT_EQ(page->getLengthUnit(2)->text(), "in");
    EXPECT_EQ(page->getLengthText(2)->text(), "2");
    setLengthUnit("metric");
    EXPECT_EQ(page->getLengthText(2)->text(), "5.08");
}

TEST_F(EntityDetailsPagesTest, fillingFromAnItemChangesNothingAndSeveralRowsHideTheSections)
{
    auto page = sectionPage();
    const auto measure = item(1234.0);
    measure->setSecondMeasure(1.5f);
    measure->setText(QStringLiteral("by the wall"));
    measure->setFirstLink(owner.entry->getLinkRecords()->at(1));
    measure->setSecondLink(activator.getRecordRegistry()->getFlaggedLookupFList()->at(2));
    auto notes = std::make_shared<LookupItem>();
    notes->setName(QStringLiteral("watered"));
    measure->setLookupItem(notes);

    page->selectionChanged(nullptr, selectionOf({ measure }));
    // Filling a field changes its text just as typing does. These checks make sure that the page
    // tells the two apart and neither rewrites the item nor reports a change.
    EXPECT_EQ(measure->getFirstMeasure(), 1234.0);
    EXPECT_EQ(measure->getSecondMeasure(), 1.5f);
    EXPECT_EQ(measure->getText(), "by the wall");
    EXPECT_EQ(measure->getFirstLink(), owner.entry->getLinkRecords()->at(1));
    EXPECT_EQ(measure->getLookupItem(), notes);
    EXPECT_EQ(notes->getName(), "watered");
    EXPECT_EQ(owner.changes, 0);
    EXPECT_TRUE(page->getMainSection()->isVisible());
    EXPECT_EQ(page->getLineText()->text(), "by the wall");
    EXPECT_EQ(page->getNotesText()->toPlainText(), "watered");
    EXPECT_EQ(page->getParentChoiceViewer()->getCombo()->currentText(), "South bed_2");
    // A kind that is no longer shown stays listed for the item that has it.
    EXPECT_EQ(page->getChoiceViewer()->getCombo()->currentText(), "Quince");

    // With two rows there is no single item to edit, so the page hides its sections and lets go of
    // the record it showed before.
    page->selectionChanged(nullptr, selectionOf({ measure, item() }));
    EXPECT_FALSE(page->getMainSection()->isVisible());
    EXPECT_FALSE(page->getImageSection()->getSection()->isVisible());
    EXPECT_EQ(page->getRecord(), nullptr);
}

TEST_F(EntityDetailsPagesTest, choicesNotesAndLineTextAreWrittenAndReported)
{
    auto page = sectionPage();
    const auto measure = item();
    page->selectionChanged(nullptr, selectionOf({ measure }));

    page->getChoiceViewer()->getCombo()->setCurrentIndex(1);
    ASSERT_TRUE(measure->getSecondLink());
    EXPECT_EQ(measure->getSecondLink()->getName(), "Pear");
    page->getParentChoiceViewer()->getCombo()->setCurrentIndex(0);
    EXPECT_EQ(measure->getFirstLink(), owner.entry->getLinkRecords()->at(0));
    QTest::keyClick(page->getParentChoiceViewer()->getCombo(), Qt::Key_Delete);
    EXPECT_EQ(measure->getFirstLink(), nullptr) << "Delete clears the member";

    QTest::keyClicks(page->getNotesText(), QStringLiteral("pruned"));
    ASSERT_TRUE(measure->getLookupItem());
    EXPECT_EQ(measure->getLookupItem()->getName(), "pruned");
    // Emptying the text drops the whole LookupItem instead of leaving one with an empty name.
    page->getNotesText()->clear();
    EXPECT_EQ(measure->getLookupItem(), nullptr) << "emptied notes are removed";

    // Blanks around the text are trimmed on the way into the item, not kept.
    QTest::keyClicks(page->getLineText(), QStringLiteral(" low "));
    EXPECT_EQ(measure->getText(), "low");
    // Six edits were made above: two choices, one Delete, notes typed, notes cleared and the line
    // text. It is a lower bound because typed text may report more than once.
    EXPECT_GE(owner.changes, 6);
}

TEST_F(EntityDetailsPagesTest, theFirstDatePickTakesTheEntrysDateAndTimeALaterOneStays)
{
    struct Case
    {
        const char *name;
        std::optional<QDateTime> entryDate;
        std::optional<QDateTime> entryTime;
        QDateTime expectedFirst;
    };
    const QDateTime picked(QDate(2025, 1, 2), QTime(8, 15));
    // The entry keeps its date and its time in two values, and the date half of the second one,
    // here year 1, must not show up in the result. An entry with a date but no time gives
    // midnight, not the 08:15 that was picked.
    const Case cases[] = {
        { "date and time", QDateTime(QDate(2024, 5, 6), QTime(0, 0)),
            QDateTime(QDate(1, 1, 1), QTime(17, 45)), QDateTime(QDate(2024, 5, 6), QTime(17, 45)) },
        { "date only", QDateTime(QDate(2024, 5, 6), QTime(0, 0)), std::nullopt,
            QDateTime(QDate(2024, 5, 6), QTime(0, 0)) },
        { "no entry date keeps the pick", std::nullopt, std::nullopt, picked },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        owner.entry->setFirstDate(c.entryDate);
        owner.entry->setSecondDate(c.entryTime);
        // The entry's date is taken over for the first pick on an item without a date, so each
        // case needs a new page and a new item.
        auto page = sectionPage();
        const auto measure = item();
        page->selectionChanged(nullptr, selectionOf({ measure }));
        platform::DateTimeField *field = page->getDateTime();
        field->setSelection(picked);
        // The signal is sent by hand to stand for the user's pick, after setSelection has put the
        // value in place for the page to read.
        emit field->selectionChanged();
        EXPECT_EQ(measure->getDate(), c.expectedFirst);
        // The field has to show the corrected date too, not just the item.
        EXPECT_EQ(field->getSelection(), c.expectedFirst);

        const QDateTime second(QDate(2025, 3, 4), QTime(9, 0));
        field->setSelection(second);
        emit field->selectionChanged();
        // The item has a date by now, so this pick goes through unchanged.
        EXPECT_EQ(measure->getDate(), second);
        page->dispose();
    }
}

TEST_F(EntityDetailsPagesTest, theCountPageStoresTheCountAndFollowsTheWeightUnit)
{
    EntityDetailsComposite page(owner, weight, {});
    build(page);
    const auto measure = item(2000.0);
    page.selectionChanged(nullptr, selectionOf({ measure }));
    EXPECT_EQ(page.getWeightText(1)->text(), "2");
    // The letter must not spoil the count: the digits before it still give 12.
    QTest::keyClicks(page.getCountText(), QStringLiteral("12x"));
    EXPECT_EQ(measure->getNumber(), 12);
    page.getCountText()->clear();
    EXPECT_FALSE(measure->getNumber());
    setWeightUnit("imperial");
    EXPECT_TRUE(page.getWeightText(3)->isVisible());
    EXPECT_EQ(page.getWeightText(1)->text(), "4");
    page.dispose();
    // A page that still listened would go back to "2" for the 2000 g here.
    setWeightUnit("metric");
    EXPECT_EQ(page.getWeightText(1)->text(), "4") << "a disposed page hears nothing";
}

} // namespace
} // namespace quillmere::test
