#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/EntryMeasureItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupF.h"
#include "model/PositionedLinkRecord.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/dialogs/DialogServiceScripted.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/wizards/WizardDialog.h"
#include "wizards/EntryItemWizard.h"
#include "wizards/LengthUnitConverter.h"
#include "wizards/WeightFieldRow.h"
#include "workbench/AppWorkbenchFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quillmere::test {
namespace {

// The entry item wizard on an entry with two members and a catalogue of three
// values, the third of them not shown.
class EntryItemWizardTest : public AppWorkbenchFixture
{
protected:
    void SetUp() override
    {
        AppWorkbenchFixture::SetUp();
        entry->setId(41);
        entry->setFirstDate(QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
        entry->setSecondDate(QDateTime(QDate(1, 1, 1), QTime(17, 45)));
        auto links = std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>();
        for (int i = 0; i < 2; ++i) {
            auto link = std::make_shared<PositionedLinkRecord>();
            link->setId(100 + i);
            link->setName(QStringLiteral("bed_%1").arg(i + 1));
            links->push_back(link);
        }
        entry->setLinkRecords(links);
        loadCatalogue({ "Apple", "Pear", "Quince" });
    }

    void loadCatalogue(std::vector<const char *> names)
    {
        auto kinds = std::make_shared<std::vector<std::shared_ptr<FlaggedLookupF>>>();
        int id = 200;
        for (const char *name : names) {
            auto kind = std::make_shared<FlaggedLookupF>();
            kind->setId(id++);
            kind->setName(QString::fromLatin1(name));
            kind->setFirstFlag(QString::fromLatin1(name) != "Quince");
            kinds->push_back(kind);
        }
        activator.getRecordRegistry()->loadFlaggedLookupFList(kinds);
    }

    // Runs the wizard; the step fills it with the dialog open.
    std::shared_ptr<EntryMeasureItem> run(const std::function<void(EntryItemWizard &, QDialog &)> &fill)
    {
        EntryItemWizard wizard(entry);
        dialogs->finishDialog([&](QDialog &window) { fill(wizard, window); });
        platform::WizardDialog dialog(nullptr, &wizard);
        dialog.open();
        return wizard.getResult();
    }

    static void press(platform::WizardDialog &dialog, int id)
    {
        QPushButton *button = dialog.getButton(id);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled()) << id;
        button->click();
    }
    static platform::WizardDialog &dialogOf(EntryItemWizard &wizard)
    {
        return *dynamic_cast<platform::WizardDialog *>(wizard.getContainer());
    }
    static void type(QLineEdit *field, const char *text)
    {
        ASSERT_TRUE(field);
        QTest::keyClicks(field, QString::fromLatin1(text));
    }

    std::shared_ptr<EntryRecord> entry = std::make_shared<EntryRecord>();
};

TEST_F(EntryItemWizardTest, withoutAChoiceNextLeadsToTheSummaryWhichNeedsAWeight)
{
    const auto result = run([](EntryItemWizard &wizard, QDialog &) {
        platform::WizardDialog &dialog = dialogOf(wizard);
        EXPECT_FALSE(wizard.getModePage()->getDetailChoice()->isChecked());
        EXPECT_FALSE(wizard.getModePage()->getSummaryChoice()->isChecked());
        press(dialog, platform::Dialog::NEXT_ID);
        EntryItemSummaryPage *summary = wizard.getSummaryPage();
        EXPECT_EQ(dialog.getCurrentPage(), summary);
        type(summary->getCountField(), "12");
        EXPECT_FALSE(summary->isPageComplete()) << "a count without weight";
        type(summary->getWeightFields()->getField(1), "0");
        EXPECT_FALSE(summary->isPageComplete()) << "a weight of 0";
        type(summary->getWeightFields()->getField(2), "250");
        EXPECT_TRUE(summary->isPageComplete());
        summary->getMemberViewer()->getCombo()->setCurrentIndex(1);
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getParentId(), 41);
    EXPECT_EQ(result->getFirstMeasure(), 250.0);
    EXPECT_EQ(result->getNumber(), 12);
    EXPECT_EQ(result->getFirstLink(), entry->getLinkRecords()->at(1));
    EXPECT_FALSE(result->getDate());
    EXPECT_FALSE(result->getSecondLink());
}

TEST_F(EntryItemWizardTest, theDetailPageStoresItsWeightsAndLengthsInEitherUnit)
{
    struct Case
    {
        const char *unit;
        const char *fields[3];
        double grams;
        std::optional<float> length;
    };
    const Case cases[] = {
        { "metric", { "2", "350", nullptr }, 2350.0, 3.937008f },
        { "imperial", { "1", "2", "3" }, 515.6069532, 10.0f },
        { "metric", { "0", nullptr, nullptr }, 0.0, 3.937008f },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        activator.setFirstPreferenceText(QString::fromLatin1(c.unit));
        activator.setSecondPreferenceText(QString::fromLatin1(c.unit));
        const auto result = run([&c](EntryItemWizard &wizard, QDialog &) {
            platform::WizardDialog &dialog = dialogOf(wizard);
            wizard.getModePage()->getDetailChoice()->click();
            press(dialog, platform::Dialog::NEXT_ID);
            EntryItemDetailPage *detail = wizard.getDetailPage();
            EXPECT_EQ(dialog.getCurrentPage(), detail);
            EXPECT_FALSE(dialog.getButton(platform::Dialog::NEXT_ID)->isEnabled());
            for (int i = 0; i < 3; ++i) {
                QLineEdit *field = detail->getWeightFields()->getField(i + 1);
                EXPECT_EQ(field != nullptr, c.fields[2] != nullptr || i < 2);
                if (c.fields[i])
                    type(field, c.fields[i]);
            }
            EXPECT_FALSE(detail->isPageComplete()) << "no kind yet";
            QComboBox *kinds = detail->getKindViewer()->getCombo();
            EXPECT_EQ(kinds->count(), 2) << "only shown values";
            kinds->setCurrentIndex(1);
            EXPECT_TRUE(detail->isPageComplete()) << "a kind and some weight text, even 0";
            type(detail->getControl()->findChild<QLineEdit *>("firstLengthField"), "10");
            type(detail->getControl()->findChild<QLineEdit *>("noteField"), " low ");
        });
        ASSERT_TRUE(result);
        EXPECT_NEAR(result->getFirstMeasure().value_or(-1), c.grams, 1e-7);
        ASSERT_TRUE(result->getSecondMeasure());
        EXPECT_FLOAT_EQ(*result->getSecondMeasure(), *c.length);
        EXPECT_FALSE(result->getThirdMeasure());
        EXPECT_EQ(result->getText(), "low");
        ASSERT_TRUE(result->getSecondLink());
        EXPECT_EQ(result->getSecondLink()->getName(), "Pear");
        EXPECT_FALSE(result->getNumber());
    }
}

TEST_F(EntryItemWizardTest, finishNeedsTheChosenWaysPageAndTakesOnlyItsValues)
{
    const auto result = run([](EntryItemWizard &wizard, QDialog &) {
        platform::WizardDialog &dialog = dialogOf(wizard);
        wizard.getModePage()->getDetailChoice()->click();
        press(dialog, platform::Dialog::NEXT_ID);
        EntryItemDetailPage *detail = wizard.getDetailPage();
        detail->getKindViewer()->getCombo()->setCurrentIndex(0);
        type(detail->getWeightFields()->getField(1), "3");
        EXPECT_TRUE(dialog.getButton(platform::Dialog::FINISH_ID)->isEnabled());
        press(dialog, platform::Dialog::BACK_ID);
        wizard.getModePage()->getSummaryChoice()->click();
        EXPECT_FALSE(dialog.getButton(platform::Dialog::FINISH_ID)->isEnabled())
            << "the summary way is not filled in";
        press(dialog, platform::Dialog::NEXT_ID);
        type(wizard.getSummaryPage()->getWeightFields()->getField(2), "5");
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getFirstMeasure(), 5.0);
    EXPECT_FALSE(result->getSecondLink()) << "nothing of the detail page";
}

TEST_F(EntryItemWizardTest, theFirstDatePickTakesTheEntrysDateAndTimeAndTheKindSurvivesAChange)
{
    const auto result = run([this](EntryItemWizard &wizard, QDialog &) {
        platform::WizardDialog &dialog = dialogOf(wizard);
        wizard.getModePage()->getDetailChoice()->click();
        press(dialog, platform::Dialog::NEXT_ID);
        EntryItemDetailPage *detail = wizard.getDetailPage();
        platform::DateTimeField *field = detail->getDateTimeField();
        EXPECT_TRUE(field->isEmpty());
        field->setSelection(QDateTime(QDate(2025, 1, 2), QTime(8, 15)));
        emit field->selectionChanged();
        EXPECT_EQ(field->getSelection(), QDateTime(QDate(2024, 5, 6), QTime(17, 45)));
        const QDateTime second(QDate(2025, 3, 4), QTime(9, 0));
        field->setSelection(second);
        emit field->selectionChanged();
        EXPECT_EQ(field->getSelection(), second);

        detail->getKindViewer()->getCombo()->setCurrentIndex(1);
        // The catalogue is replaced by equal copies plus a new shown value.
        loadCatalogue({ "Apple", "Pear", "Quince", "Medlar" });
        activator.getEventAdmin().sendEvent(
            { QLatin1String(RecordRegistry::TOPIC_FLAGGED_LOOKUP_F), {} });
        EXPECT_EQ(detail->getKindViewer()->getCombo()->count(), 3);
        EXPECT_EQ(detail->getKindViewer()->getCombo()->currentText(), "Pear");
        type(detail->getWeightFields()->getField(2), "1");
    });
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getDate(), QDateTime(QDate(2025, 3, 4), QTime(9, 0)));
    ASSERT_TRUE(result->getSecondLink());
    EXPECT_EQ(result->getSecondLink()->getName(), "Pear");
}

TEST(LengthUnitConverterTest, convertsBetweenCentimetresAndInchesWithTwoShownDecimals)
{
    EXPECT_FLOAT_EQ(LengthUnitConverter::toInches(10.0f), 3.937008f);
    EXPECT_FLOAT_EQ(LengthUnitConverter::toCentimetres(3.937008f), 10.0f);
    EXPECT_FLOAT_EQ(LengthUnitConverter::toCentimetres(1.0f), 2.54f);
    const LengthUnitConverter metric(true);
    EXPECT_EQ(metric.shownText(LengthUnitConverter::toInches(10.0f)), "10.00");
    EXPECT_EQ(metric.shownText(std::nullopt), "");
    EXPECT_FALSE(metric.storedValue(QStringLiteral("  ")));
    EXPECT_FALSE(metric.storedValue(QStringLiteral(".")));
    const LengthUnitConverter imperial(false);
    EXPECT_EQ(imperial.storedValue(QStringLiteral("2.5")), 2.5f);
    EXPECT_EQ(imperial.shownText(3.937008f), "3.937008");
}

} // namespace
} // namespace quillmere::test
