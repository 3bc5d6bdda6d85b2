#include "editors/ThreePageEditorFixture.h"

#include "model/CodedFlaggedLookup.h"
#include "model/RecordLink.h"
#include "pages/ProfileItemRow.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/TableViewer.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quillmere::test {

namespace {

class EntryItemsPageTest : public ThreePageEditorFixture
{
protected:
    void SetUp() override
    {
        ThreePageEditorFixture::SetUp();
        editor = open();
        ASSERT_NE(editor, nullptr);
        items = itemsPage(editor);
        ASSERT_NE(items, nullptr);
        subscription = activator.getEventAdmin().subscribe(
            items->itemsTopic(), [this](const platform::Event &event) {
                kinds << event.properties.value(QLatin1String(AppConstants::PROPERTY_ITEMS_KIND))
                             .toString();
            });
    }

    DetailProfileRecord &working() { return *editor->getContext()->getWorkingRecord(); }

    // Adds "Other" with the quantity and code through the wizard.
    void scriptItemWizard(const QString &quantity)
    {
        dialogs->finishDialog([quantity](QDialog &window) {
            auto comboNamed = [&window](const char *name) {
                return window.findChild<QComboBox *>(QLatin1String(name));
            };
            choose(comboNamed("firstCombo"), QStringLiteral("Single"));
            choose(comboNamed("candidateCombo"), QStringLiteral("Other"));
            window.findChild<QLineEdit *>(QStringLiteral("quantityText"))->setText(quantity);
            choose(comboNamed("codeCombo"), QStringLiteral("Gram"));
        });
    }

    ThreePageFormEditor *editor = nullptr;
    EntryItemsPage *items = nullptr;
    QStringList kinds;
    platform::EventSubscription subscription;
};

} // namespace

TEST_F(EntryItemsPageTest, showsTheSelectedItemWithoutDirtyingAndEditsItsNumberAndCode)
{
    // Showing the page selected its first row.
    ASSERT_NE(items->getSelectedItem(), nullptr);
    EXPECT_FALSE(items->getDetailsSection()->isHidden());
    EXPECT_EQ(items->getNameText()->text(), QStringLiteral("Free"));
    EXPECT_TRUE(items->getNameText()->isReadOnly());
    EXPECT_EQ(items->getNumberText()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(items->getValueViewer()->getCombo()->currentText(), QStringLiteral("Kilo"));
    EXPECT_FALSE(editor->isDirty()) << "showing an item is no edit";

    const struct
    {
        const char *typed;
        std::optional<float> value;
    } numbers[] = {
        { "4", 4.0f },
        { "", std::nullopt },
        { ".", std::nullopt },  // not yet a number: the value stays
        { "0.75", 0.75f },
        { "1x", 1.0f },  // the letter is refused by the field
    };
    for (const auto &row : numbers) {
        SCOPED_TRACE(row.typed);
        QLineEdit *number = items->getNumberText();
        number->selectAll();
        QTest::keyClick(number, Qt::Key_Delete);
        QTest::keyClicks(number, QLatin1String(row.typed));
        EXPECT_EQ(items->getSelectedItem()->getValue(), row.value);
    }
    EXPECT_TRUE(editor->isDirty());

    choose(items->getValueViewer()->getCombo(), QStringLiteral("Gram"));
    EXPECT_EQ(items->getSelectedItem()->getCodedLookup()->getId(), 802);
    activator.getEventAdmin().sendEvent(
        { QString::fromLatin1(RecordRegistry::TOPIC_CODED_FLAGGED_LOOKUP), {} });
    EXPECT_EQ(items->getValueViewer()->getCombo()->currentText(), QStringLiteral("Gram"));
    EXPECT_EQ(items->getSelectedItem()->getCodedLookup()->getId(), 802);
}

TEST_F(EntryItemsPageTest, addsAndRemovesItemsAnnouncingEachChangeAndDropsTheEmptyList)
{
    items->setFocus();
    // Removing asks first; cancelled, nothing changes.
    dialogs->answer(false);
    EXPECT_FALSE(items->removeItem());
    ASSERT_TRUE(working().getFirstItems());
    EXPECT_TRUE(kinds.isEmpty());

    dialogs->answer(true);
    QTest::mouseClick(items->getButton(1), Qt::LeftButton);
    EXPECT_EQ(working().getFirstItems(), nullptr) << "no items, no list";
    EXPECT_EQ(items->getViewer()->getItemCount(), 0);
    EXPECT_FALSE(items->getButton(1)->isEnabled());
    EXPECT_TRUE(items->getDetailsSection()->isHidden());
    EXPECT_EQ(kinds, QStringList { QLatin1String(EntryItemsPage::ITEMS_KIND) });
    EXPECT_TRUE(editor->isDirty());
    EXPECT_EQ(editor->getFirstPage()->getRows().size(), 0U) << "the first page follows";

    scriptItemWizard(QStringLiteral("1.5"));
    QTest::mouseClick(items->getButton(0), Qt::LeftButton);
    ASSERT_TRUE(working().getFirstItems());
    ASSERT_EQ(working().getFirstItems()->size(), 1U);
    EXPECT_EQ(items->getSelectedItem(), working().getFirstItems()->front());
    EXPECT_EQ(items->getNameText()->text(), QStringLiteral("Other"));
    EXPECT_EQ(items->getSelectedItem()->getValue(), 1.5f);
    EXPECT_TRUE(items->getButton(1)->isEnabled());
    EXPECT_EQ(kinds.size(), 2);
    EXPECT_EQ(editor->getFirstPage()->getRows().size(), 1U);

    EXPECT_TRUE(save(editor));
    EXPECT_EQ(storedValue("SELECT COUNT(*) FROM record_link WHERE parent_id = ?", PARENT_ID), 1);
    EXPECT_EQ(storedValue("SELECT linked_record_id FROM record_link WHERE parent_id = ?", PARENT_ID),
        56);
}

TEST_F(EntryItemsPageTest, aCancelledWizardAddsNothing)
{
    dialogs->cancelDialog();
    QTest::mouseClick(items->getButton(0), Qt::LeftButton);
    EXPECT_EQ(working().getFirstItems()->size(), 1U);
    EXPECT_TRUE(kinds.isEmpty());
    EXPECT_FALSE(editor->isDirty());
}

TEST(ProfileItemRowTest, sortsRowsWithoutANameFirstAndFormatsValuesAsTheFieldTakesThem)
{
    auto named = [](const char *name) {
        auto record = std::make_shared<DetailProfileRecord>();
        if (name)
            record->setName(QString::fromLatin1(name));
        auto link = std::make_shared<RecordLink>();
        link->setLinkedRecord(record);
        return std::make_shared<ProfileItemRow>(link);
    };
    const ProfileItemNameSorter sorter;
    EXPECT_LT(sorter.compare(nullptr, named(nullptr), named("A")), 0);
    EXPECT_GT(sorter.compare(nullptr, named("b"), named("B")), 0);
    EXPECT_EQ(sorter.compare(nullptr, named("A"), named("A")), 0);
    EXPECT_LT(sorter.compare(nullptr, std::make_shared<ProfileItemRow>(nullptr), named("A")), 0);

    EXPECT_EQ(ProfileItemRow::formatValue(std::nullopt), QString());
    EXPECT_EQ(ProfileItemRow::formatValue(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(ProfileItemRow::formatValue(3.0f), QStringLiteral("3"));
    EXPECT_EQ(ProfileItemRow::formatValue(0.1f), QStringLiteral("0.1"));
}

} // namespace quillmere::test
