#include "WizardFixture.h"

#include "core/RecordRegistry.h"
#include "model/CompositeRecord.h"
#include "model/DetailProfileRecord.h"
#include "model/EntryRecord.h"
#include "model/ItemListA.h"
#include "model/ItemListB.h"
#include "model/TextDetailsRecord.h"
#include "model/TextProfileRecord.h"
#include "platform/ui/dialogs/DateTimeField.h"

#include <QCheckBox>
#include <QLocale>

#include <functional>

namespace quillmere::test {
namespace {

using Fill = std::function<void(QDialog &)>;

struct WizardCase
{
    const char *wizardId;
    const char *table;
    const char *topic;
    const char *editorId;
    Fill fill;
    // The editor name; the entry's is worked out from its dates.
    QString name;
    // Rows added besides the record's own.
    std::map<QString, int> partRows;
};

// The dates the entry case enters: 14 March at 10:30 with the time 17:45.
const QDateTime ENTRY_DAY(QDate(2024, 3, 14), QTime(10, 30));
const QDateTime ENTRY_TIME(QDate(2024, 1, 1), QTime(17, 45));

std::vector<WizardCase> wizardCases()
{
    return {
        { AppConstants::WIZARD_NEW_ENTRY, "entry_record", RecordRegistry::TOPIC_ENTRY_RECORD,
            AppConstants::EDITOR_ENTRY_RECORD,
            [](QDialog &w) {
                w.findChild<platform::DateTimeField *>(QStringLiteral("firstDate"))
                    ->setSelection(ENTRY_DAY);
                w.findChild<platform::DateTimeField *>(QStringLiteral("firstTime"))
                    ->setSelection(ENTRY_TIME);
            },
            QStringLiteral("Entry: ")
                + QLocale().toString(
                    QDateTime(QDate(2024, 3, 14), QTime(17, 45)), QLocale::ShortFormat),
            {} },
        { AppConstants::WIZARD_NEW_RECORD_A, "composite_record",
            RecordRegistry::TOPIC_COMPOSITE_RECORD, AppConstants::EDITOR_COMPOSITE_RECORD,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("  North bed "));
                type(w, "noteText", QStringLiteral("   "));
            },
            QStringLiteral("North bed"), {} },
        { AppConstants::WIZARD_NEW_RECORD_B, "detail_profile_record",
            RecordRegistry::TOPIC_DETAIL_PROFILE_RECORD, AppConstants::EDITOR_DETAIL_PROFILE_RECORD,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral(" Loam"));
                combo(w, "firstCombo")->setCurrentIndex(0);
            },
            QStringLiteral("Loam"), {} },
        { AppConstants::WIZARD_NEW_RECORD_C, "text_details_record",
            RecordRegistry::TOPIC_TEXT_DETAILS_RECORD, AppConstants::EDITOR_TEXT_DETAILS_RECORD,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Sizes "));
                type(w, "text1", QStringLiteral(" Width "));
            },
            QStringLiteral("Sizes"), {} },
        { AppConstants::WIZARD_NEW_RECORD_D, "text_profile_record",
            RecordRegistry::TOPIC_TEXT_PROFILE_RECORD, AppConstants::EDITOR_TEXT_PROFILE_RECORD,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Tall"));
                type(w, "textA", QStringLiteral("grows high"));
            },
            QStringLiteral("Tall"), {} },
        { AppConstants::WIZARD_NEW_RECORD_E, "item_list_a", RecordRegistry::TOPIC_ITEM_LIST_A,
            AppConstants::EDITOR_ITEM_LIST_A,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Shortlist"));
                QTest::mouseClick(
                    w.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
                QTest::mouseClick(
                    w.findChild<QPushButton *>(QStringLiteral("addButton")), Qt::LeftButton);
            },
            QStringLiteral("Shortlist"), { { QStringLiteral("item_list_entry_a"), 2 } } },
        { AppConstants::WIZARD_NEW_RECORD_F, "item_list_b", RecordRegistry::TOPIC_ITEM_LIST_B,
            AppConstants::EDITOR_ITEM_LIST_B,
            [](QDialog &w) {
                type(w, "nameText", QStringLiteral("Notes"));
                type(w, "noteText", QStringLiteral("kept "));
            },
            QStringLiteral("Notes"), { { QStringLiteral("lookup_item"), 1 } } },
    };
}

class RecordWizardsTest : public WizardFixture
{
};

TEST_F(RecordWizardsTest, eachValueStoresAnnouncesAndOpensItsRecord)
{
    for (const WizardCase &c : wizardCases()) {
        SCOPED_TRACE(c.wizardId);
        events.clear();
        const auto before = rowCounts();
        dialogs->finishDialog(c.fill);
        openWizard(QString::fromLatin1(c.wizardId));
        EXPECT_EQ(dialogs->unanswered(), 0);

        auto expected = before;
        ++expected[QString::fromLatin1(c.table)];
        for (const auto &[table, added] : c.partRows)
            expected[table] += added;
        EXPECT_EQ(rowCounts(), expected);

        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].topic, QString::fromLatin1(c.topic));
        EXPECT_EQ(events[0].action, QString::fromLatin1(RecordRegistry::ACTION_ADDED));
        ASSERT_TRUE(events[0].record);

        ASSERT_NE(page()->getActiveEditor(), nullptr);
        const auto *editor = dynamic_cast<TestEditor *>(page()->getActiveEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->editorId, QString::fromLatin1(c.editorId));
        EXPECT_EQ(editor->getEditorInput()->getName(), c.name);
    }
    EXPECT_EQ(openEditors().size(), 7u);
}

TEST_F(RecordWizardsTest, storedValuesAreTrimmedAndBlankTextsAbsent)
{
    const auto cases = wizardCases();
    for (const WizardCase &c : cases) {
        dialogs->finishDialog(c.fill);
        openWizard(QString::fromLatin1(c.wizardId));
    }
    ASSERT_EQ(events.size(), cases.size());
    const auto record = [this](size_t i) { return events.at(i).record; };

    const auto entry = std::dynamic_pointer_cast<EntryRecord>(record(0));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getFirstDate(), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
    EXPECT_EQ(entry->getSecondDate(), ENTRY_TIME);
    EXPECT_FALSE(entry->getThirdDate());
    ASSERT_TRUE(entry->getRelatedRecord());
    EXPECT_EQ(entry->getRelatedRecord()->getName(), QStringLiteral("Plot"));
    EXPECT_TRUE(entry->getId());

    const auto composite = std::dynamic_pointer_cast<CompositeRecord>(record(1));
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->getName(), QStringLiteral("North bed"));
    EXPECT_EQ(composite->getSecondText(), std::nullopt);
    ASSERT_TRUE(composite->getGroup() && composite->getGroupMember());
    EXPECT_EQ(composite->getGroup()->getId(), GROUP_ID);
    EXPECT_EQ(composite->getGroupMember()->getId(), MEMBER_ID);
    EXPECT_EQ(composite->getNumber(), std::nullopt);

    const auto columns = std::dynamic_pointer_cast<TextDetailsRecord>(record(3));
    ASSERT_TRUE(columns);
    EXPECT_EQ(columns->getText1(), QStringLiteral("Width"));
    EXPECT_EQ(columns->getText2(), std::nullopt);
    EXPECT_EQ(columns->getFlag(), false);

    const auto profile = std::dynamic_pointer_cast<TextProfileRecord>(record(4));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->getSecondText(), QStringLiteral("grows high"));
    EXPECT_TRUE(profile->getFirstNumber());
    EXPECT_EQ(profile->getSecondNumber(), std::nullopt);
    EXPECT_EQ(profile->getFirstFlag(), true);

    const auto shortlist = std::dynamic_pointer_cast<ItemListA>(record(5));
    ASSERT_TRUE(shortlist && shortlist->getEntries());
    ASSERT_EQ(shortlist->getEntries()->size(), 2u);
    EXPECT_EQ(shortlist->getEntries()->at(1)->getPosition(), 2);
    EXPECT_EQ(shortlist->getEntries()->at(1)->getNumber(), shortlist->getId());

    const auto notes = std::dynamic_pointer_cast<ItemListB>(record(6));
    ASSERT_TRUE(notes && notes->getLookupItem());
    EXPECT_EQ(notes->getLookupItem()->getName(), QStringLiteral("kept"));
    EXPECT_EQ(notes->getImage(), nullptr);

    // The row holds the same: the trimmed name and no empty text.
    auto row = connection().executeQuery(
        QStringLiteral("SELECT name, second_text FROM composite_record WHERE id = ?"),
        { *composite->getId() });
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.getText(1), QStringLiteral("North bed"));
    EXPECT_EQ(row.getText(2), std::nullopt);
}

} // namespace
} // namespace quillmere::test
