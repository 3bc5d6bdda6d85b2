#include "pages/EntryEditorFixture.h"

#include "model/DetailProfileRecord.h"
#include "model/FlaggedLookupC.h"
#include "model/FlaggedLookupD.h"
#include "model/ItemListB.h"
#include "model/ItemListEntryB.h"
#include "model/KeyedTextRecord.h"
#include "model/NamedGroupRecord.h"
#include "model/NamedLookupRecord.h"
#include "pages/ChoiceList.h"
#include "pages/EntryOverviewPage.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace quillmere::test {

namespace {

class EntryOverviewPageTest : public EntryEditorFixture
{
protected:
    EntryOverviewPage *overviewOf(EntryFormEditor *editor)
    {
        return show<EntryOverviewPage>(editor, AppConstants::ENTRY_PAGE_OVERVIEW);
    }

    // Gives the related record two groups with two named lookups each.
    void storeGroups()
    {
        auto edited = related->copy();
        auto groups = std::make_shared<std::vector<std::shared_ptr<NamedGroupRecord>>>();
        for (const QString &name : { QStringLiteral("Alpha"), QStringLiteral("Beta") }) {
            auto group = std::make_shared<NamedGroupRecord>();
            group->setName(name);
            auto lookups = std::make_shared<std::vector<std::shared_ptr<NamedLookupRecord>>>();
            for (int i = 1; i <= 2; ++i) {
                auto lookup = std::make_shared<NamedLookupRecord>();
                lookup->setName(name + QString::number(i));
                lookups->push_back(lookup);
            }
            group->setLookupRecords(lookups);
            groups->push_back(group);
        }
        edited->setGroups(groups);
        ChangeDaoConstants::get().ANCHOR_CHANGE_DAO.save(seed->connection(), related, edited);
        seed->connection().commit();
    }

    static QStringList comboTexts(const platform::ComboViewer &viewer)
    {
        QStringList texts;
        for (int i = 0; i < viewer.getCombo()->count(); ++i)
            texts << viewer.getCombo()->itemText(i);
        return texts;
    }

    static void choose(platform::ComboViewer *viewer, int index)
    {
        viewer->getCombo()->setCurrentIndex(index);
        QApplication::processEvents();
    }

    std::shared_ptr<EntryRecord> entryWithItems(std::initializer_list<QString> names)
    {
        auto entry = newEntry();
        auto items = std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>();
        int position = 0;
        for (const QString &name : names)
            items->push_back(link(name, ++position));
        entry->setLinkRecords(items);
        return store(entry);
    }
};

TEST_F(EntryOverviewPageTest, theHighestItemNumberSkipsNamesWithoutOne)
{
    struct Case
    {
        std::vector<QString> names;
        int highest;
    };
    const Case cases[] = {
        { {}, 0 },
        { { QStringLiteral("Item_7"), QStringLiteral("Item_12") }, 12 },
        { { QStringLiteral("abc_"), QStringLiteral("Item_3") }, 3 },
        { { QStringLiteral("plain"), QStringLiteral("x_y") }, 0 },
    };
    for (const Case &c : cases) {
        auto entry = newEntry();
        if (!c.names.empty()) {
            auto items = std::make_shared<std::vector<std::shared_ptr<PositionedLinkRecord>>>();
            for (const QString &name : c.names)
                items->push_back(link(name, int(items->size()) + 1));
            entry->setLinkRecords(items);
        }
        auto *editor = open(store(entry));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(overviewOf(editor)->getHighestItemNumber(), c.highest);
        this->page()->closeEditor(editor, false);
    }
}

TEST_F(EntryOverviewPageTest, withoutItemsTheTableIsEmptyAndTheDetailsAreClosed)
{
    auto *editor = open(store(newEntry()));
    EntryOverviewPage *page = overviewOf(editor);
    EXPECT_EQ(page->getItemsViewer()->getItemCount(), 0);
    EXPECT_FALSE(page->getDetailsSection()->isExpanded());
    EXPECT_FALSE(page->getSubItemsSection()->isExpanded());
    // The date columns are headed as the date fields are labelled.
    const QList<QLabel *> labels = page->getDetailsSection()->findChildren<QLabel *>();
    for (int column : { 1, 2 }) {
        const QString header = dynamic_cast<platform::TableViewerColumn *>(
            page->getItemsViewer()->getColumn(column))
                                   ->getText();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
            [&header](QLabel *label) { return label->text() == header + QLatin1Char(':'); }))
            << header.toStdString();
    }
}

TEST_F(EntryOverviewPageTest, numbersTakeFourDigitsAndAClearedNumberIsRemoved)
{
    auto entry = newEntry();
    auto item = link(QStringLiteral("Item_1"), 1);
    item->setThirdNumber(77);
    entry->setLinkRecords(listOf({ item }));
    auto *editor = open(store(entry));
    EntryOverviewPage *page = overviewOf(editor);
    ASSERT_TRUE(page->getSelectedItem());
    EXPECT_TRUE(page->getDetailsSection()->isExpanded());
    EXPECT_FALSE(editor->isDirty());

    QLineEdit *first = page->getNumberText(1);
    QTest::keyClicks(first, QStringLiteral("12a345"));
    EXPECT_EQ(first->text(), QStringLiteral("1234"));
    EXPECT_EQ(page->getSelectedItem()->getSecondNumber(), 1234);

    QLineEdit *second = page->getNumberText(2);
    EXPECT_EQ(second->text(), QStringLiteral("77"));
    second->clear();
    EXPECT_FALSE(page->getSelectedItem()->getThirdNumber());
    first->clear();
    EXPECT_TRUE(editor->isDirty());
    QTest::keyClicks(second, QStringLiteral("77"));
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, theEmptyEntryRemovesAChoiceAndTheSecondListFollowsTheFirst)
{
    storeGroups();
    auto *editor = open(entryWithItems({ QStringLiteral("Item_1") }));
    EntryOverviewPage *page = overviewOf(editor);
    platform::ComboViewer *groups = page->getChoiceViewer(1);
    platform::ComboViewer *lookups = page->getChoiceViewer(2);
    EXPECT_EQ(comboTexts(*groups),
        (QStringList { QString(), QStringLiteral("Alpha"), QStringLiteral("Beta") }));
    // No group chosen: only the empty entry.
    EXPECT_EQ(comboTexts(*lookups), QStringList { QString() });

    choose(groups, 2);
    EXPECT_EQ(page->getSelectedItem()->getFirstLink()->getName(), QStringLiteral("Beta"));
    EXPECT_EQ(comboTexts(*lookups),
        (QStringList { QString(), QStringLiteral("Beta1"), QStringLiteral("Beta2") }));
    choose(lookups, 1);
    EXPECT_EQ(page->getSelectedItem()->getSecondLink()->getName(), QStringLiteral("Beta1"));
    EXPECT_TRUE(editor->isDirty());

    // Back to no group: both choices go.
    choose(groups, 0);
    EXPECT_FALSE(page->getSelectedItem()->getFirstLink());
    EXPECT_FALSE(page->getSelectedItem()->getSecondLink());
    EXPECT_EQ(comboTexts(*lookups), QStringList { QString() });
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, aProfileChoiceShowsItsReferenceAsTheChoiceAbove)
{
    const auto references = seed->registry().getFlaggedLookupCList();
    ASSERT_TRUE(references && references->size() >= 2);
    const auto reference = references->at(1);
    const int32_t profileId = *seed->detailProfile(QStringLiteral("Profile P"), reference,
        seed->registry().getFlaggedLookupDList()->front())->getId();
    // Entries find their profiles in the registry that a start reads.
    seed->reloadRegistry();
    std::shared_ptr<DetailProfileRecord> profile;
    for (const auto &candidate : *seed->registry().getDetailProfileRecordList())
        if (candidate->getId() == profileId)
            profile = candidate;
    ASSERT_TRUE(profile);
    auto entry = newEntry();
    auto item = link(QStringLiteral("Item_1"), 1);
    item->setFifthLink(profile);
    entry->setLinkRecords(listOf({ item }));
    auto *editor = open(store(entry));
    EntryOverviewPage *page = overviewOf(editor);

    const platform::ElementList shownReference = page->getChoiceViewer(5)->getSelectedElements();
    ASSERT_EQ(shownReference.size(), 1u);
    EXPECT_TRUE(shownReference.front()->equals(reference.get()));
    const platform::ElementList shownProfile = page->getChoiceViewer(6)->getSelectedElements();
    ASSERT_EQ(shownProfile.size(), 1u);
    EXPECT_TRUE(shownProfile.front()->equals(profile.get()));
    EXPECT_FALSE(editor->isDirty());

    // Delete clears the choice.
    QTest::keyClick(page->getChoiceViewer(6)->getCombo(), Qt::Key_Delete);
    EXPECT_FALSE(page->getSelectedItem()->getFifthLink());
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, aNoteListChoiceReplacesTheSubItemsOnlyWhenTheUserAgrees)
{
    auto list = seed->itemListB(QStringLiteral("Notes N"));
    auto edited = std::make_shared<ItemListB>(*list);
    auto entries = std::make_shared<std::vector<std::shared_ptr<ItemListEntryB>>>();
    for (int i = 1; i <= 2; ++i) {
        auto entry = std::make_shared<ItemListEntryB>();
        entry->setKeyText(QStringLiteral("K%1").arg(i));
        entry->setText(QStringLiteral("text %1").arg(i));
        entry->setPosition(i);
        entry->setNumber(list->getId());
        entries->push_back(entry);
    }
    edited->setEntries(entries);
    RecordDaoConstants::get().ITEM_LIST_B_DAO.save(seed->connection(), *list, *edited);
    seed->connection().commit();
    seed->registry().addItemListB(list);

    auto entry = newEntry();
    auto item = link(QStringLiteral("Item_1"), 1);
    auto old = std::make_shared<KeyedTextRecord>();
    old->setKeyText(QStringLiteral("old"));
    item->setItems(listOf({ old }));
    entry->setLinkRecords(listOf({ item }));
    auto *editor = open(store(entry));
    EntryOverviewPage *page = overviewOf(editor);
    platform::ComboViewer *lists = page->getChoiceViewer(4);
    const int index = int(comboTexts(*lists).indexOf(QStringLiteral("Notes N")));
    ASSERT_GT(index, 0);

    dialogs->answer(false);
    choose(lists, index);
    EXPECT_EQ(page->getSelectedItem()->getItems()->size(), 1u);
    choose(lists, 0);
    dialogs->answer(true);
    choose(lists, index);
    const auto &items = page->getSelectedItem()->getItems();
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(items->front()->getKeyText(), QStringLiteral("K1"));
    EXPECT_EQ(items->back()->getText(), QStringLiteral("text 2"));
    EXPECT_EQ(page->getSubItemsViewer()->getItemCount(), 2);
}

TEST_F(EntryOverviewPageTest, anEditedSubItemTextIsTrimmedAndCut)
{
    auto entry = newEntry();
    auto item = link(QStringLiteral("Item_1"), 1);
    auto sub = std::make_shared<KeyedTextRecord>();
    sub->setKeyText(QStringLiteral("key"));
    item->setItems(listOf({ sub }));
    entry->setLinkRecords(listOf({ item }));
    auto *editor = open(store(entry));
    EntryOverviewPage *page = overviewOf(editor);
    platform::TableViewer *subItems = page->getSubItemsViewer();
    ASSERT_EQ(subItems->getItemCount(), 1);
    const auto support = subItems->getColumn(1)->getEditingSupport();
    const QString forty = QStringLiteral("0123456789").repeated(4);
    support->setValue(subItems->getElementAt(0), QStringLiteral("   ") + forty + QStringLiteral("  "));
    EXPECT_EQ(page->getSelectedItem()->getItems()->front()->getText(), forty.left(30));
    EXPECT_EQ(subItems->getColumnText(subItems->getElementAt(0), 1), forty.left(30));
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, newItemsCountOnAndRemovingTheLastClosesTheDetails)
{
    auto *editor = open(entryWithItems({ QStringLiteral("Item_4") }));
    EntryOverviewPage *page = overviewOf(editor);
    dialogs->finishDialog();
    page->newItem();
    ASSERT_EQ(page->getItemsViewer()->getItemCount(), 2);
    EXPECT_EQ(page->getSelectedItem()->getName(), QStringLiteral("Item_5"));
    EXPECT_EQ(page->getSelectedItem()->getPosition(), 2);
    EXPECT_EQ(page->getHighestItemNumber(), 5);

    for (int i = 0; i < 2; ++i) {
        page->getItemsViewer()->setSelection(
            platform::ElementList { page->getItemsViewer()->getElementAt(0) }, false);
        dialogs->answer(true);
        page->removeItem();
    }
    EXPECT_EQ(page->getItemsViewer()->getItemCount(), 0);
    EXPECT_FALSE(page->getRecord()->getLinkRecords());
    EXPECT_FALSE(page->getDetailsSection()->isExpanded());
    EXPECT_FALSE(page->getSubItemsSection()->isExpanded());
}

TEST_F(EntryOverviewPageTest, anItemWithMeasuresIsNotRemoved)
{
    auto entry = newEntry();
    auto item = link(QStringLiteral("Item_1"), 1);
    auto owned = measure(1, 100.0);
    owned->setFirstLink(item);
    entry->setLinkRecords(listOf({ item }));
    entry->setMeasureItems(listOf({ owned }));
    auto *editor = open(store(entry));
    EntryOverviewPage *page = overviewOf(editor);
    page->removeItem();
    EXPECT_EQ(dialogs->count(platform::DialogServiceScripted::Kind::Information), 1);
    EXPECT_EQ(page->getRecord()->getLinkRecords()->size(), 1u);
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, theNumberAndRenameButtonsSetTheFieldsThePageShowsNowhereElse)
{
    auto *editor = open(entryWithItems({ QStringLiteral("Item_1") }));
    EntryOverviewPage *page = overviewOf(editor);
    dialogs->answerText(QStringLiteral("12a"));
    page->askItemNumber();
    EXPECT_FALSE(page->getSelectedItem()->getSixthNumber());
    dialogs->answerText(QStringLiteral(" 42 "));
    page->askItemNumber();
    EXPECT_EQ(page->getSelectedItem()->getSixthNumber(), 42);

    dialogs->answerText(QStringLiteral("  "));
    page->askItemName();
    EXPECT_EQ(page->getSelectedItem()->getName(), QStringLiteral("Item_1"));
    dialogs->answerText(QStringLiteral(" Sample A "));
    page->askItemName();
    EXPECT_EQ(page->getSelectedItem()->getName(), QStringLiteral("Sample A"));
    EXPECT_EQ(page->getItemsViewer()->getColumnText(page->getItemsViewer()->getElementAt(0), 0),
        QStringLiteral("Sample A"));
    EXPECT_TRUE(editor->isDirty());
}

TEST_F(EntryOverviewPageTest, aSavedEditorStoresTheEditsAndIsCleanAgain)
{
    auto entry = entryWithItems({ QStringLiteral("Item_1") });
    auto *editor = open(entry);
    EntryOverviewPage *page = overviewOf(editor);
    QTest::keyClicks(page->getNumberText(1), QStringLiteral("17"));
    page->getNoteText()->setPlainText(QStringLiteral("checked twice"));
    ASSERT_TRUE(editor->isDirty());
    ASSERT_TRUE(this->page()->saveEditor(editor, false));
    EXPECT_FALSE(editor->isDirty());

    const auto stored = ChangeDaoConstants::get().CHILD_COLLECTION_SYNC.load(
        seed->connection(), *entry->getId(), seed->registry());
    ASSERT_TRUE(stored->getLinkRecords());
    const auto &item = stored->getLinkRecords()->front();
    EXPECT_EQ(item->getSecondNumber(), 17);
    ASSERT_TRUE(item->getSecondPart());
    EXPECT_EQ(item->getSecondPart()->getName(), QStringLiteral("checked twice"));
}

} // namespace

} // namespace quillmere::test
