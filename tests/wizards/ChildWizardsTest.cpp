#include "WizardFixture.h"

#include "core/AppActivator.h"
#include "model/CodedFlaggedLookup.h"
#include "model/DatedMeasureRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryDatedLinkItem.h"
#include "model/EntryRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/KeyedTextRecord.h"
#include "model/PositionedLinkRecord.h"
#include "model/RecordLink.h"
#include "model/SimpleLookupA.h"
#include "model/TextProfileRecord.h"
#include "platform/ui/dialogs/DateTimeField.h"
#include "platform/ui/wizards/WizardPage.h"
#include "wizards/DatedSelectionWizardPage.h"
#include "wizards/FilteredSelectionWizardPage.h"
#include "wizards/ItemWizard.h"
#include "wizards/LinkWizard.h"
#include "wizards/QuantitySelectionWizardPage.h"
#include "wizards/RecordPickWizard.h"
#include "wizards/TextPairWizard.h"
#include "wizards/UniqueNameWizardPage.h"
#include "wizards/ValueWizard.h"

#include <QLabel>
#include <QSpinBox>

namespace quillmere::test {
namespace {

using Kind = platform::DialogServiceScripted::Kind;

class ChildWizardsTest : public WizardFixture
{
protected:
    static constexpr int PARENT_ID = 54;
    static constexpr int HELD_ID = 51;

    void seed() override
    {
        WizardFixture::seed();
        exec("INSERT INTO simple_lookup_a (id, name) VALUES (801, 'Birch'), (802, 'Alder')");
        exec(
            "INSERT INTO coded_flagged_lookup (id, name, code, flag) VALUES (801, 'Kilo', 'K', 0)");
        // Under reference 10 with the second reference: held, parent, free; under
        // 10 without it; under 11.
        exec("INSERT INTO detail_profile_record (id, name, first_link_id, second_link_id) VALUES "
             "(51, 'Held', 10, 1), (54, 'Parent', 10, 1), (55, 'Free', 10, 1), "
             "(52, 'Plain', 10, NULL), (53, 'Other', 11, NULL)");
        exec("INSERT INTO text_details_record (id, name, flag) VALUES (70, 'Set', 0)");
        exec("INSERT INTO text_profile_record (id, name, first_number) VALUES "
             "(71, 'Alpha', 70), (72, 'Beta', 70), (73, 'Gamma', 70)");
        connection().commit();
    }

    std::shared_ptr<EntryRecord> entry(std::optional<QDateTime> day, std::optional<QDateTime> time)
    {
        auto record = std::make_shared<EntryRecord>();
        record->setId(7);
        record->setFirstDate(std::move(day));
        record->setSecondDate(std::move(time));
        return record;
    }

    // The parent profile as an editor holds it: a copy holding the link to "Held".
    std::shared_ptr<DetailProfileRecord> profileParent()
    {
        const auto &map = activator.getRecordRegistry()->getDetailProfileRecordMap();
        auto parent = map.at(PARENT_ID)->copy();
        auto link = std::make_shared<RecordLink>();
        link->setLinkedRecord(map.at(HELD_ID));
        parent->setFirstItems(std::make_shared<std::vector<std::shared_ptr<RecordLink>>>(
            std::vector<std::shared_ptr<RecordLink>> { link }));
        return parent;
    }

    // The names the registry holds for the seeded references.
    QString firstName(int id) const
    {
        return *activator.getRecordRegistry()->getFlaggedLookupCMap().at(id)->getName();
    }
    QString secondName(int id) const
    {
        return *activator.getRecordRegistry()->getFlaggedLookupDMap().at(id)->getName();
    }

    static QStringList items(QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    static bool finishEnabled(QDialog &w) { return finishButton(w)->isEnabled(); }
    static void select(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    static void pickDate(QDialog &w)
    {
        auto *date = w.findChild<platform::DateTimeField *>(QStringLiteral("dateField"));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Up);
    }
};

TEST_F(ChildWizardsTest, eachWizardTitlesItsWindowBuildsItsChildAndCancelGivesNone)
{
    const QDateTime day(QDate(2026, 5, 4), QTime(0, 0));
    const QDateTime time(QDate(1, 1, 1), QTime(9, 30));
    auto list = std::make_shared<ItemListB>();
    list->setId(31);
    auto linkRecord = std::make_shared<PositionedLinkRecord>();
    linkRecord->setId(32);

    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<platform::Wizard>()> make;
        QString title;
        platform::DialogServiceScripted::DialogStep fill;
        std::function<void(platform::Wizard &)> check;
        std::function<bool(platform::Wizard &)> hasResult;
    };
    const std::vector<Case> cases {
        { "value", [&] { return std::make_unique<ValueWizard>(entry(day, time)); },
            QStringLiteral("Add Value"),
            [](QDialog &w) {
                select(combo(w, "choiceCombo"), QStringLiteral("Count"));
                type(w, "quantityText", QStringLiteral("12"));
            },
            [&](platform::Wizard &wizard) {
                const auto &r = static_cast<ValueWizard &>(wizard).getResult();
                EXPECT_EQ(r->getFirstNumber(), 7);
                EXPECT_EQ(r->getValue(), 12.0);
                EXPECT_EQ(r->getSmallNumber(), int16_t('C'));
                EXPECT_EQ(r->getDate(), std::nullopt);
            },
            [](platform::Wizard &w) {
                return static_cast<ValueWizard &>(w).getResult() != nullptr;
            } },
        { "link", [&] { return std::make_unique<LinkWizard>(entry(day, time)); },
            QStringLiteral("Add Link"),
            [](QDialog &w) {
                const QStringList listed = items(combo(w, "recordCombo"));
                EXPECT_LT(listed.indexOf(QStringLiteral("Alder")),
                    listed.indexOf(QStringLiteral("Birch")));
                select(combo(w, "recordCombo"), QStringLiteral("Birch"));
                pickDate(w);
            },
            [&](platform::Wizard &wizard) {
                const auto &r = static_cast<LinkWizard &>(wizard).getResult();
                EXPECT_EQ(r->getParentId(), 7);
                ASSERT_NE(r->getLinkedRecord(), nullptr);
                EXPECT_EQ(r->getLinkedRecord(),
                    activator.getRecordRegistry()->getSimpleLookupAMap().at(801));
                EXPECT_EQ(r->getDate(), QDateTime(QDate(2026, 5, 4), QTime(9, 30)));
            },
            [](platform::Wizard &w) {
                return static_cast<LinkWizard &>(w).getResult() != nullptr;
            } },
        { "item", [&] { return std::make_unique<ItemWizard>(profileParent()); },
            QStringLiteral("Add Item"),
            [this](QDialog &w) {
                select(combo(w, "secondCombo"), secondName(1));
                select(combo(w, "candidateCombo"), QStringLiteral("Free"));
                type(w, "quantityText", QStringLiteral("2.5"));
                select(combo(w, "codeCombo"), QStringLiteral("Kilo"));
            },
            [&](platform::Wizard &wizard) {
                const auto &r = static_cast<ItemWizard &>(wizard).getResult();
                const auto &registry = *activator.getRecordRegistry();
                EXPECT_EQ(r->getLinkedRecord(), registry.getDetailProfileRecordMap().at(55));
                EXPECT_EQ(r->getValue(), 2.5f);
                EXPECT_EQ(r->getCodedLookup(), registry.getCodedFlaggedLookupMap().at(801));
            },
            [](platform::Wizard &w) {
                return static_cast<ItemWizard &>(w).getResult() != nullptr;
            } },
        { "text pair", [&] { return std::make_unique<TextPairWizard>(linkRecord); },
            QStringLiteral("Add Entry"),
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral(" Name "));
                EXPECT_FALSE(field(w, "secondText")->text().size());
            },
            [&](platform::Wizard &wizard) {
                const auto &r = static_cast<TextPairWizard &>(wizard).getResult();
                EXPECT_EQ(r->getNumber(), 32);
                EXPECT_EQ(r->getText(), QStringLiteral(" Name "));
                EXPECT_EQ(r->getKeyText(), QString());
            },
            [](platform::Wizard &w) {
                return static_cast<TextPairWizard &>(w).getResult() != nullptr;
            } },
        { "alternative text pair", [&] { return std::make_unique<AltTextPairWizard>(list); },
            QStringLiteral("Add Entry"),
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Name"));
                type(w, "secondText", QStringLiteral("Key"));
            },
            [&](platform::Wizard &wizard) {
                const auto &r = static_cast<AltTextPairWizard &>(wizard).getResult();
                EXPECT_EQ(r->getNumber(), 31);
                EXPECT_EQ(r->getText(), QStringLiteral("Name"));
                EXPECT_EQ(r->getKeyText(), QStringLiteral("Key"));
            },
            [](platform::Wizard &w) {
                return static_cast<AltTextPairWizard &>(w).getResult() != nullptr;
            } },
        { "record pick",
            [&] {
                const auto &profiles = activator.getRecordRegistry()->getTextProfileRecordMap();
                return std::make_unique<RecordPickWizard>(
                    QString(), true, std::vector { profiles.at(71) });
            },
            QStringLiteral("Add Text Profile"),
            [](QDialog &w) {
                select(combo(w, "groupCombo"), QStringLiteral("Set"));
                EXPECT_EQ(items(combo(w, "recordCombo")),
                    QStringList({ QStringLiteral("Beta"), QStringLiteral("Gamma") }));
                select(combo(w, "recordCombo"), QStringLiteral("Gamma"));
                auto *count = w.findChild<QSpinBox *>(QStringLiteral("countField"));
                EXPECT_EQ(count->minimum(), 1);
                EXPECT_EQ(count->maximum(), 100);
                count->setValue(3);
            },
            [&](platform::Wizard &wizard) {
                auto &pick = static_cast<RecordPickWizard &>(wizard);
                EXPECT_EQ(pick.getPickedRecord(),
                    activator.getRecordRegistry()->getTextProfileRecordMap().at(73));
                EXPECT_EQ(pick.getCount(), 3);
            },
            [](platform::Wizard &w) {
                return static_cast<RecordPickWizard &>(w).getPickedRecord() != nullptr;
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString shownTitle;
        dialogs->finishDialog([&](QDialog &w) {
            shownTitle = w.windowTitle();
            c.fill(w);
            EXPECT_TRUE(finishEnabled(w));
        });
        auto finished = c.make();
        platform::WizardDialog dialog(nullptr, finished.get());
        EXPECT_EQ(dialog.open(), platform::Dialog::OK);
        EXPECT_EQ(shownTitle, c.title);
        ASSERT_TRUE(c.hasResult(*finished));
        c.check(*finished);

        dialogs->cancelDialog(c.fill);
        auto cancelled = c.make();
        platform::WizardDialog cancelledDialog(nullptr, cancelled.get());
        EXPECT_EQ(cancelledDialog.open(), platform::Dialog::CANCEL);
        EXPECT_FALSE(c.hasResult(*cancelled));
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(ChildWizardsTest, uniqueNamePagesRefuseAListedNameWhateverItsCase)
{
    auto list = std::make_shared<ItemListB>();
    auto listed = std::make_shared<ItemListEntryB>();
    listed->setText(QStringLiteral("abc"));
    list->setEntries(
        std::make_shared<std::vector<std::shared_ptr<ItemListEntryB>>>(std::vector { listed }));
    auto linkRecord = std::make_shared<PositionedLinkRecord>();
    auto item = std::make_shared<KeyedTextRecord>();
    item->setText(QStringLiteral("abc"));
    linkRecord->setItems(
        std::make_shared<std::vector<std::shared_ptr<KeyedTextRecord>>>(std::vector { item }));

    struct Case
    {
        QString name;
        // Page A compares the trimmed name, page B the name as typed.
        bool completeA;
        bool warnedA;
        bool completeB;
        bool warnedB;
    };
    const std::vector<Case> cases {
        { QStringLiteral("ABC"), false, true, false, true },
        { QStringLiteral(" abc"), false, true, true, false },
        { QStringLiteral("   "), false, false, false, false },
        { QStringLiteral("abd"), true, false, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (const bool alternative : { false, true }) {
            std::unique_ptr<platform::Wizard> wizard;
            if (alternative)
                wizard = std::make_unique<AltTextPairWizard>(list);
            else
                wizard = std::make_unique<TextPairWizard>(linkRecord);
            dialogs->cancelDialog([&](QDialog &w) {
                auto *page = static_cast<UniqueNameWizardPage *>(wizard->getPages().front());
                const QString description = page->getDescription();
                EXPECT_FALSE(page->isPageComplete());
                type(w, "nameText", c.name);
                EXPECT_EQ(page->isPageComplete(), alternative ? c.completeB : c.completeA);
                EXPECT_EQ(page->isWarning(), alternative ? c.warnedB : c.warnedA);
                EXPECT_EQ(page->getDescription() != description, page->isWarning());
                // Taking the clash away brings the normal description back.
                field(w, "nameText")->setText(QStringLiteral("fresh"));
                EXPECT_TRUE(page->isPageComplete());
                EXPECT_FALSE(page->isWarning());
                EXPECT_EQ(page->getDescription(), description);
            });
            platform::WizardDialog dialog(nullptr, wizard.get());
            dialog.open();
        }
    }
    // An absent child list refuses nothing.
    dialogs->cancelDialog([](QDialog &w) {
        type(w, "nameText", QStringLiteral("abc"));
        EXPECT_TRUE(finishEnabled(w));
    });
    TextPairWizard bare(std::make_shared<PositionedLinkRecord>());
    platform::WizardDialog dialog(nullptr, &bare);
    dialog.open();
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(ChildWizardsTest, quantityPageReadsTheUnitOfThePreferenceAndRefusesWhatItCannotRead)
{
    struct Case
    {
        const char *unit;
        QString typed;
        std::optional<double> quantity;
    };
    const std::vector<Case> cases {
        { AppActivator::UNIT_DEFAULT, QStringLiteral("100"), 100.0 },
        { AppActivator::UNIT_DEFAULT, QStringLiteral("1.5"), 1.5 },
        { AppActivator::UNIT_DEFAULT, QStringLiteral("."), std::nullopt },
        { "imperial", QStringLiteral("100"), 212.0 },
        { "imperial", QStringLiteral("1.5"), std::nullopt },
        { "imperial", QStringLiteral("   "), std::nullopt },
        // Three characters at most.
        { AppActivator::UNIT_DEFAULT, QStringLiteral("12345"), 123.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " " + c.unit);
        activator.setFirstPreferenceText(QString::fromLatin1(c.unit));
        ValueWizard wizard(entry(std::nullopt, std::nullopt));
        dialogs->cancelDialog([&](QDialog &w) {
            EXPECT_EQ(combo(w, "choiceCombo")->currentIndex(), 0);
            EXPECT_FALSE(finishEnabled(w));
            type(w, "quantityText", c.typed);
            EXPECT_EQ(wizard.page()->getQuantity(), c.quantity);
            EXPECT_EQ(finishEnabled(w), c.quantity.has_value());
            EXPECT_EQ(wizard.page()->getLetter(), int16_t('W'));
        });
        platform::WizardDialog dialog(nullptr, &wizard);
        dialog.open();
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(ChildWizardsTest, datedPageSeedsTheFirstPickAndKeepsItsChoiceWhenARecordIsAdded)
{
    const QDateTime day(QDate(2026, 5, 4), QTime(0, 0));
    const QDateTime time(QDate(1, 1, 1), QTime(9, 30));
    // With a seeding date and time: the first pick becomes them; a later pick stands.
    {
        LinkWizard wizard(entry(day, time));
        dialogs->cancelDialog([&](QDialog &w) {
            EXPECT_FALSE(finishEnabled(w));
            auto *date = w.findChild<platform::DateTimeField *>(QStringLiteral("dateField"));
            EXPECT_TRUE(date->isEmpty());
            pickDate(w);
            EXPECT_EQ(date->getSelection(), QDateTime(QDate(2026, 5, 4), QTime(9, 30)));
            QTest::keyClick(date, Qt::Key_Up);
            EXPECT_NE(date->getSelection(), QDateTime(QDate(2026, 5, 4), QTime(9, 30)));

            select(combo(w, "recordCombo"), QStringLiteral("Birch"));
            EXPECT_TRUE(finishEnabled(w));
            auto *add = w.findChild<QPushButton *>(QStringLiteral("newRecordButton"));
            ASSERT_NE(add, nullptr);
            dialogs->answerText(QStringLiteral("Cedar"));
            add->click();
            EXPECT_TRUE(items(combo(w, "recordCombo")).contains(QStringLiteral("Cedar")));
            EXPECT_EQ(combo(w, "recordCombo")->currentText(), QStringLiteral("Birch"));
        });
        platform::WizardDialog dialog(nullptr, &wizard);
        dialog.open();
    }
    // Without a seeding date the first pick stands.
    {
        LinkWizard wizard(entry(std::nullopt, std::nullopt));
        dialogs->cancelDialog([&](QDialog &w) {
            auto *date = w.findChild<platform::DateTimeField *>(QStringLiteral("dateField"));
            pickDate(w);
            EXPECT_FALSE(date->isEmpty());
        });
        platform::WizardDialog dialog(nullptr, &wizard);
        dialog.open();
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
    auto rows = connection().executeQuery(
        QStringLiteral("SELECT COUNT(*) FROM simple_lookup_a WHERE name = 'Cedar'"));
    rows.next();
    EXPECT_EQ(rows.getInt(1), 1);
}

TEST_F(ChildWizardsTest, filteredPageNeverOffersTheParentOrItsProfilesAndClearsTheSecondChoice)
{
    ItemWizard wizard(profileParent());
    dialogs->cancelDialog([&](QDialog &w) {
        // Reference 10 starts chosen with the second one open but empty.
        EXPECT_EQ(combo(w, "firstCombo")->currentText(), firstName(10));
        EXPECT_TRUE(combo(w, "secondCombo")->isEnabled());
        EXPECT_EQ(items(combo(w, "candidateCombo")), QStringList({ QStringLiteral("Plain") }));
        EXPECT_FALSE(finishEnabled(w));

        select(combo(w, "secondCombo"), secondName(1));
        EXPECT_EQ(items(combo(w, "candidateCombo")), QStringList({ QStringLiteral("Free") }));
        select(combo(w, "candidateCombo"), QStringLiteral("Free"));
        EXPECT_TRUE(finishEnabled(w));
        // A quantity that does not read keeps the page incomplete; none is allowed.
        type(w, "quantityText", QStringLiteral("."));
        EXPECT_FALSE(finishEnabled(w));
        field(w, "quantityText")->clear();
        EXPECT_TRUE(finishEnabled(w));
        EXPECT_EQ(wizard.page()->getQuantity(), std::nullopt);

        select(combo(w, "firstCombo"), firstName(11));
        EXPECT_FALSE(combo(w, "secondCombo")->isEnabled());
        EXPECT_EQ(combo(w, "secondCombo")->currentIndex(), -1);
        EXPECT_EQ(items(combo(w, "candidateCombo")), QStringList({ QStringLiteral("Other") }));
        EXPECT_FALSE(finishEnabled(w));
    });
    platform::WizardDialog dialog(nullptr, &wizard);
    dialog.open();
    EXPECT_EQ(dialogs->unanswered(), 0);
}

TEST_F(ChildWizardsTest, enterFinishesACompletePageAndEscapeCancels)
{
    for (const bool finish : { true, false }) {
        SCOPED_TRACE(finish);
        AltTextPairWizard wizard(std::make_shared<ItemListB>());
        dialogs->cancelDialog([&](QDialog &w) {
            type(w, "nameText", QStringLiteral("Name"));
            QTest::keyClick(field(w, "nameText"), finish ? Qt::Key_Return : Qt::Key_Escape);
        });
        platform::WizardDialog dialog(nullptr, &wizard);
        EXPECT_EQ(dialog.open(), finish ? platform::Dialog::OK : platform::Dialog::CANCEL);
        EXPECT_EQ(wizard.getResult() != nullptr, finish);
    }
    EXPECT_EQ(dialogs->unanswered(), 0);
}

} // namespace
} // namespace quillmere::test
