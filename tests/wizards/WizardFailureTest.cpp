#include "WizardFixture.h"

#include "platform/ui/dialogs/DialogServiceScripted.h"

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

struct FailureCase
{
    const char *wizardId;
    const char *table;
    // The statement the trigger refuses; for the list, its second statement.
    const char *failingTable;
    // A trigger body that fails with a broken constraint, or with another error.
    const char *triggerBody;
    std::function<void(QDialog &)> fill;
    // Whether the box shows the database's own words.
    bool detailed;
};

const char *const REFUSE = "SELECT RAISE(ABORT, 'refused by the test')";
const char *const MISSING_TABLE = "SELECT * FROM table_the_test_never_made";

class WizardFailureTest : public WizardFixture
{
};

TEST_F(WizardFailureTest, aFailedStoreRollsBackKeepsTheValuesAndALaterFinishStoresOnce)
{
    const FailureCase cases[] = {
        { AppConstants::WIZARD_NEW_RECORD_C, "text_details_record", "text_details_record", REFUSE,
            [](QDialog &w) { type(w, "nameText", QStringLiteral("Sizes")); }, false },
        { AppConstants::WIZARD_NEW_RECORD_E, "item_list_a", "item_list_entry_a", REFUSE,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Shortlist"));
                QTest::mouseClick(
                    w.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            },
            false },
        { AppConstants::WIZARD_NEW_RECORD_D, "text_profile_record", "text_profile_record", REFUSE,
            [](QDialog &w) { type(w, "nameText", QStringLiteral("Tall")); }, false },
        { AppConstants::WIZARD_NEW_RECORD_D, "text_profile_record", "text_profile_record",
            MISSING_TABLE, [](QDialog &w) { type(w, "nameText", QStringLiteral("Tall")); }, true },
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(std::string(c.wizardId) + " " + c.triggerBody);
        connection().executeText(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                           "%2; END")
                .arg(QString::fromLatin1(c.failingTable), QString::fromLatin1(c.triggerBody)));
        connection().commit();
        const auto before = rowCounts();
        events.clear();
        dialogs->clear();

        dialogs->finishDialog([&](QDialog &w) {
            c.fill(w);
            for (int attempt = 1; attempt <= 2; ++attempt) {
                QTest::mouseClick(finishButton(w), Qt::LeftButton);
                EXPECT_EQ(dialogs->count(Kind::Error), attempt);
                EXPECT_TRUE(w.isVisible());
            }
            const auto &error = dialogs->calls().back();
            EXPECT_EQ(
                error.message.contains(QStringLiteral("table_the_test_never_made")), c.detailed)
                << error.message.toStdString();
            EXPECT_FALSE(field(w, "nameText")->text().isEmpty());
            // Nothing is left pending for the next commit.
            connection().commit();
            EXPECT_EQ(rowCounts(), before);
            EXPECT_TRUE(events.empty());
            connection().executeText(QStringLiteral("DROP TRIGGER refuse"));
            connection().commit();
        });
        openWizard(QString::fromLatin1(c.wizardId));

        EXPECT_EQ(rowCounts().at(QString::fromLatin1(c.table)),
            before.at(QString::fromLatin1(c.table)) + 1);
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(WizardFailureTest, cancelAndUnknownValuesChangeNothing)
{
    const auto before = rowCounts();
    for (const QString &wizardId : OpenWizardHandler::wizardIds()) {
        dialogs->cancelDialog([](QDialog &w) {
            if (QLineEdit *name = w.findChild<QLineEdit *>(QStringLiteral("nameText")))
                QTest::keyClicks(name, QStringLiteral("Never"));
        });
        openWizard(wizardId);
    }
    EXPECT_EQ(dialogs->count(Kind::Dialog), 7);
    openWizard(QStringLiteral("com.brantisle.quillmere.wizards.NoSuchWizard"));
    openWizard(std::nullopt);
    EXPECT_EQ(dialogs->count(Kind::Dialog), 7);
    EXPECT_EQ(rowCounts(), before);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(openEditors().empty());
}

} // namespace
} // namespace quillmere::test
