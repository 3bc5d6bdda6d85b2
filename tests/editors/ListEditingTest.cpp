// The value lists, the linked values and the new-entry dialog: what the user
// sees in the dialogs and what reaches the database file and the registry.
#include "core/RecordDaoConstants.h"
#include "editors/FixedValueListEditListener.h"
#include "editors/LinkedValuesDialog.h"
#include "editors/LinkedValuesEditListener.h"
#include "editors/RecordEntryDialog.h"
#include "editors/ValueListDialog.h"
#include "editors/ValueListEditListener.h"
#include "editors/ValueListKind.h"
#include "model/AppConstants.h"
#include "model/FlaggedLookupA.h"
#include "model/FlaggedLookupF.h"
#include "model/LookupGroup.h"
#include "model/LookupGroupMember.h"
#include "model/SimpleLookupA.h"
#include "platform/ui/viewers/CheckboxTableViewer.h"
#include "platform/ui/viewers/ListViewer.h"
#include "workbench/BulkRecordHandler.h"
#include "workbench/HandlerFixture.h"

#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <QStringList>

#include <map>
#include <ostream>

// Readable lists in failure messages.
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace quillmere::test {

namespace {

using Kind = platform::DialogServiceScripted::Kind;

QStringList shownNames(const platform::StructuredViewer &viewer, int column = 0)
{
    QStringList names;
    for (int i = 0; i < viewer.getItemCount(); ++i)
        names << viewer.getColumnText(viewer.getElementAt(i), column);
    return names;
}

template<typename T>
QStringList registryNames(const RecordRegistry::ListView<T> &list)
{
    QStringList names;
    for (const auto &record : *list)
        names << record->getName().value_or(QString());
    return names;
}

int rowNamed(const platform::StructuredViewer &viewer, const QString &name, int column = 0)
{
    for (int i = 0; i < viewer.getItemCount(); ++i)
        if (viewer.getColumnText(viewer.getElementAt(i), column) == name)
            return i;
    return -1;
}

void selectNamed(QDialog &window, const QString &name, int column = 0)
{
    auto *viewer = window.findChild<platform::StructuredViewer *>();
    ASSERT_TRUE(viewer);
    const int row = rowNamed(*viewer, name, column);
    ASSERT_GE(row, 0) << name.toStdString();
    viewer->setSelection({ viewer->getElementAt(row) });
}

void click(QDialog &window, const char *name)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(name));
    ASSERT_TRUE(button) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
}

std::shared_ptr<FlaggedLookupF> linkedValue(
    int id, const char *name, bool ticked, bool locked = false)
{
    auto item = std::make_shared<FlaggedLookupF>();
    item->setId(id);
    item->setName(QLatin1String(name));
    item->setFirstFlag(ticked);
    item->setSecondFlag(locked);
    return item;
}

} // namespace

class ListEditingTest : public HandlerFixture
{
protected:
    const ValueListKind &list(int code) { return *ValueListKind::byCode(code); }

    // Stores rows of a value list as the dialogs do.
    void addRows(int code, const QStringList &names)
    {
        platform::ElementList rows;
        for (const QString &name : names)
            rows.push_back(list(code).makeRow(name));
        ASSERT_TRUE(list(code).store(nullptr, {}, rows));
    }

    QStringList executedData()
    {
        QStringList result;
        for (const QString &text : executed)
            if (!text.startsWith(QLatin1String("SELECT")) && text != QLatin1String("BEGIN")
                && text != QLatin1String("COMMIT"))
                result << text.section(QLatin1Char(' '), 0, 0);
        return result;
    }

    void recordStatements()
    {
        connection().setStatementRecorder([this](StatementEvent event, const QString &text) {
            if (event == StatementEvent::Executed)
                executed << text;
        });
    }

    QStringList executed;
};

TEST_F(ListEditingTest, ValueListShowsCollatorOrderAndStoresAdditionsAtOnce)
{
    addRows(1, { QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma") });
    const std::size_t before = registry().getFlaggedLookupAList()->size();
    dialogs->finishDialog([&](QDialog &window) {
        dialogs->answerText(QStringLiteral("  delta "));
        click(window, "addButton");
    });
    ValueListEditListener(nullptr, typeid(FlaggedLookupA))();

    ASSERT_EQ(dialogs->count(Kind::Dialog), 1);
    EXPECT_EQ(dialogs->unanswered(), 0);
    const auto stored = RecordDaoConstants::get().FLAGGED_LOOKUP_A_DAO.findAll(connection());
    ASSERT_EQ(stored->size(), before + 1);
    EXPECT_EQ(stored->back()->getName(), QStringLiteral("delta"));
    ASSERT_EQ(registry().getFlaggedLookupAList()->size(), before + 1);
    EXPECT_EQ(registry().getFlaggedLookupAList()->back()->getId(), stored->back()->getId());

    // The dialog lists by the collator, whatever the registry's order.
    const ValueListKind &kind = list(1);
    ValueListDialog dialog(nullptr, kind, {}, {}, {}, kind.maxLength, kind.rows(registry()));
    dialog.create();
    const platform::ListViewer &viewer = *dialog.getViewer();
    const QStringList order { "Alpha", "beta", "delta", "gamma" };
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(rowNamed(viewer, order[i - 1]), rowNamed(viewer, order[i])) << i;
    EXPECT_TRUE(dialog.getRemoveButton()->isEnabled());
}

TEST_F(ListEditingTest, ValueListWritesNothingWithoutANetChange)
{
    addRows(7, { QStringLiteral("one"), QStringLiteral("two") });
    const QStringList before = registryNames(registry().getSimpleLookupAList());
    recordStatements();
    // OK unchanged; then a row added and removed again; then Cancel after a removal.
    const ValueListEditListener listener(nullptr, typeid(SimpleLookupA));
    dialogs->finishDialog();
    listener();
    dialogs->finishDialog([&](QDialog &window) {
        dialogs->answerText(QStringLiteral("three"));
        click(window, "addButton");
        selectNamed(window, QStringLiteral("three"));
        click(window, "removeButton");
    });
    listener();
    dialogs->cancelDialog([&](QDialog &window) { click(window, "removeButton"); });
    listener();

    EXPECT_EQ(dialogs->count(Kind::Dialog), 3);
    EXPECT_EQ(dialogs->unanswered(), 0);
    EXPECT_TRUE(executedData().isEmpty()) << executedData().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(registryNames(registry().getSimpleLookupAList()), before);
}

TEST_F(ListEditingTest, NewNamesAreCheckedAgainstTheListAndItsMaximum)
{
    addRows(9, { QStringLiteral("Held") });
    const std::size_t before = registry().getLookupGroupList()->size();
    const QString twenty(20, QLatin1Char('x'));
    struct Case
    {
        QString entered;
        int listed; // how often the list holds the text afterwards
    };
    const Case cases[] = {
        { twenty + QLatin1Char('y'), 0 },
        { QStringLiteral("   "), 0 },
        { QStringLiteral("Held"), 1 },
        { twenty, 1 },
    };
    for (const Case &c : cases) {
        dialogs->finishDialog([&](QDialog &window) {
            dialogs->answerText(c.entered);
            click(window, "addButton");
        });
        ValueListEditListener(nullptr, typeid(LookupGroup))();
        EXPECT_EQ(registryNames(registry().getLookupGroupList()).count(c.entered), c.listed)
            << c.entered.toStdString();
    }
    // The refused texts could not be confirmed; the last one was stored.
    EXPECT_EQ(dialogs->unanswered(), 3);
    EXPECT_EQ(RecordDaoConstants::get().LOOKUP_GROUP_DAO.findAll(connection())->size(), before + 1);
}

TEST_F(ListEditingTest, RemovingAUsedEntryChangesNothingAndSaysWhy)
{
    addRows(9, { QStringLiteral("Used"), QStringLiteral("Free") });
    const auto group
        = registry().getLookupGroupList()->at(registry().getLookupGroupList()->size() - 2);
    ASSERT_EQ(group->getName(), QStringLiteral("Used"));
    auto member = std::make_shared<LookupGroupMember>();
    member->setName(QStringLiteral("member"));
    member->setNumber(group->getId());
    RecordDaoConstants::get().LOOKUP_GROUP_MEMBER_DAO.insert(connection(), *member);
    connection().commit();
    const auto before = rowCounts();
    const QStringList names = registryNames(registry().getLookupGroupList());

    // Both entries go, and a new one comes: the used one fails the whole batch.
    dialogs->finishDialog([&](QDialog &window) {
        selectNamed(window, QStringLiteral("Free"));
        click(window, "removeButton");
        selectNamed(window, QStringLiteral("Used"));
        click(window, "removeButton");
        dialogs->answerText(QStringLiteral("New"));
        click(window, "addButton");
    });
    ValueListEditListener(nullptr, typeid(LookupGroup))();

    ASSERT_EQ(dialogs->count(Kind::Error), 1);
    EXPECT_EQ(
        dialogs->calls().back().message, AppConstants::translated(AppConstants::VALUE_LIST_IN_USE));
    EXPECT_EQ(rowCounts(), before);
    EXPECT_EQ(registryNames(registry().getLookupGroupList()), names);
}

TEST_F(ListEditingTest, GroupMembersBelongToTheChosenGroup)
{
    addRows(9, { QStringLiteral("Group") });
    std::shared_ptr<LookupGroup> chosen;
    const FixedValueListEditListener listener(nullptr, [&] { return chosen; });
    listener();
    EXPECT_EQ(dialogs->count(Kind::Dialog), 0);

    chosen = registry().getLookupGroupList()->back();
    dialogs->finishDialog([&](QDialog &window) {
        dialogs->answerText(QStringLiteral("Member"));
        click(window, "addButton");
    });
    listener();
    const auto stored = RecordDaoConstants::get().LOOKUP_GROUP_MEMBER_DAO.findAll(connection());
    EXPECT_EQ(stored->back()->getName(), QStringLiteral("Member"));
    EXPECT_EQ(stored->back()->getNumber(), chosen->getId());
    const auto members = registry().getLookupGroupMemberGroupIndex()->get(*chosen->getId());
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 1u);
    EXPECT_EQ(members->front()->getId(), stored->back()->getId());
}

TEST_F(ListEditingTest, CommandOpensTheNamedListOnly)
{
    addRows(3, { QStringLiteral("first") });
    const auto run = [&](const QString &parameter) {
        platform::EvaluationContext context;
        BulkRecordHandler().execute(platform::ExecutionEvent(QStringLiteral("test"),
            { { QLatin1String(AppConstants::PARAMETER_VALUE_LIST), parameter } }, context));
    };
    for (const char *unknown : { "0", "10", "x", "" })
        run(QLatin1String(unknown));
    EXPECT_TRUE(dialogs->calls().empty());

    dialogs->finishDialog([&](QDialog &window) { selectNamed(window, QStringLiteral("first")); });
    dialogs->cancelDialog();
    run(QStringLiteral("3"));
    run(QLatin1String(AppConstants::LINKED_VALUES_PARAMETER));
    ASSERT_EQ(dialogs->count(Kind::Dialog), 2);
    EXPECT_TRUE(dialogs->calls()[0].title.startsWith(
        AppConstants::translated(AppConstants::VALUE_LIST_TITLE_3)));
    EXPECT_EQ(
        dialogs->calls()[1].title, AppConstants::translated(AppConstants::LINKED_VALUES_TITLE));
}

TEST(LinkedValuesDialogTest, ResultListsFollowTheEdits)
{
    struct Case
    {
        const char *name;
        std::function<void(LinkedValuesDialog &)> edit;
        QStringList added, removed, changed;
    };
    const auto select = [](LinkedValuesDialog &dialog, const char *name) {
        for (const auto &item : dialog.getCurrent())
            if (item->getName() == QLatin1String(name))
                dialog.getViewer()->setSelection({ item });
    };
    const auto names = [](const LinkedValuesDialog::Items &items) {
        QStringList result;
        for (const auto &item : items)
            result << item->getName().value_or(QString());
        return result;
    };
    const Case cases[] = {
        { "untouched", [](LinkedValuesDialog &) {}, {}, {}, {} },
        { "ticked",
            [](LinkedValuesDialog &dialog) {
                dialog.getViewer()->getModel()->setData(
                    dialog.getViewer()->getModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
            },
            {}, {}, { "Apple" } },
        { "untick all", [](LinkedValuesDialog &dialog) { dialog.getListButton(3)->click(); }, {},
            {}, { "Berry", "Core" } },
        { "removed",
            [&](LinkedValuesDialog &dialog) {
                select(dialog, "Berry");
                dialog.getListButton(1)->click();
            },
            {}, { "Berry" }, {} },
        { "locked stays",
            [&](LinkedValuesDialog &dialog) {
                select(dialog, "Core");
                EXPECT_FALSE(dialog.getListButton(1)->isEnabled());
                dialog.getListButton(1)->click();
            },
            {}, {}, {} },
        { "removed and added back",
            [&](LinkedValuesDialog &dialog) {
                select(dialog, "Berry");
                dialog.getListButton(1)->click();
                platform::DialogServiceScripted *scripted
                    = static_cast<platform::DialogServiceScripted *>(
                        &platform::DialogService::instance());
                scripted->answerText(QStringLiteral("Berry"));
                dialog.getListButton(0)->click();
            },
            {}, {}, {} },
        { "new and duplicate",
            [&](LinkedValuesDialog &dialog) {
                auto *scripted = static_cast<platform::DialogServiceScripted *>(
                    &platform::DialogService::instance());
                scripted->answerText(QStringLiteral("Date"));
                dialog.getListButton(0)->click();
                scripted->answerText(QStringLiteral("Apple"));
                dialog.getListButton(0)->click();
                EXPECT_EQ(scripted->unanswered(), 1);
            },
            { "Date" }, {}, {} },
    };
    for (const Case &c : cases) {
        const auto scripted = platform::DialogServiceScripted::install();
        const LinkedValuesDialog::Items initial { linkedValue(1, "Apple", false),
            linkedValue(2, "Berry", true), linkedValue(3, "Core", true, true) };
        LinkedValuesDialog dialog(nullptr, initial);
        dialog.create();
        EXPECT_EQ(shownNames(*dialog.getViewer(), 1), QStringList({ "Apple", "Berry", "Core" }))
            << c.name;
        c.edit(dialog);
        EXPECT_EQ(names(dialog.getAddedItems()), c.added) << c.name;
        EXPECT_EQ(names(dialog.getRemovedItems()), c.removed) << c.name;
        EXPECT_EQ(names(dialog.getChangedItems()), c.changed) << c.name;
        // The dialog works on copies: the initial items keep their ticks.
        EXPECT_EQ(initial[0]->getFirstFlag(), false) << c.name;
        EXPECT_EQ(initial[1]->getFirstFlag(), true) << c.name;
        if (QLatin1String(c.name) == QLatin1String("removed and added back")) {
            EXPECT_EQ(dialog.getCurrent().back(), initial[1]);
        }
    }
    platform::DialogService::setInstance(nullptr);

    LinkedValuesDialog empty(nullptr, std::nullopt);
    empty.create();
    EXPECT_EQ(empty.getViewer()->getItemCount(), 0);
    EXPECT_TRUE(empty.getViewer()->getSelectedElements().empty());
    EXPECT_FALSE(empty.getListButton(1)->isEnabled());
}

TEST_F(ListEditingTest, LinkedValuesAreWrittenInOneBatchInOrder)
{
    ValueListKind::byClass(typeid(FlaggedLookupF))
        ->store(nullptr, {}, { linkedValue(0, "Apple", false), linkedValue(0, "Berry", true) });
    const std::size_t before = registry().getFlaggedLookupFList()->size();
    recordStatements();
    dialogs->finishDialog([&](QDialog &window) {
        auto *viewer = window.findChild<platform::CheckboxTableViewer *>();
        ASSERT_TRUE(viewer);
        const int apple = rowNamed(*viewer, QStringLiteral("Apple"), 1);
        viewer->getModel()->setData(
            viewer->getModel()->index(apple, 0), Qt::Checked, Qt::CheckStateRole);
        selectNamed(window, QStringLiteral("Berry"), 1);
        click(window, "removeButton");
        dialogs->answerText(QStringLiteral("Cherry"));
        click(window, "addButton");
    });
    EXPECT_TRUE(LinkedValuesEditListener::edit(nullptr));

    // The unit of work opens by deferring the foreign-key checks to its commit.
    EXPECT_EQ(executedData(), QStringList({ "PRAGMA", "DELETE", "INSERT", "UPDATE" }));
    std::map<QString, bool> held;
    for (const auto &item : *registry().getFlaggedLookupFList())
        held[item->getName().value_or(QString())] = item->getFirstFlag().value_or(false);
    EXPECT_EQ(held.size(), before);
    EXPECT_FALSE(held.count(QStringLiteral("Berry")));
    EXPECT_TRUE(held[QStringLiteral("Apple")]);
    EXPECT_TRUE(held[QStringLiteral("Cherry")]);
    const auto stored = RecordDaoConstants::get().FLAGGED_LOOKUP_F_DAO.findAll(connection());
    EXPECT_EQ(stored->size(), before);
    EXPECT_EQ(stored->back()->getName(), QStringLiteral("Cherry"));
}

TEST_F(ListEditingTest, RecordEntryStoresOneNewRowAndTellsTheRegistry)
{
    addRows(7, { QStringLiteral("Held") });
    dialogs->answerText(QStringLiteral("Held"));
    dialogs->answerText(QStringLiteral(" Fresh "));
    RecordEntryDialog first(nullptr, typeid(SimpleLookupA));
    EXPECT_EQ(first.open(), platform::Dialog::CANCEL);
    RecordEntryDialog second(nullptr, typeid(SimpleLookupA));
    ASSERT_EQ(second.open(), platform::Dialog::OK);
    const auto created = std::dynamic_pointer_cast<SimpleLookupA>(second.getResult());
    ASSERT_TRUE(created && created->getId());
    EXPECT_EQ(registry().getSimpleLookupAList()->back(), created);
    EXPECT_EQ(RecordDaoConstants::get().NAMED_ITEM_DAO_A.findAll(connection())->back()->getName(),
        QStringLiteral("Fresh"));
    // A class that is no small list asks nothing.
    EXPECT_EQ(RecordEntryDialog(nullptr, typeid(int)).open(), platform::Dialog::CANCEL);
    EXPECT_EQ(dialogs->count(Kind::Text), 2);
}

} // namespace quillmere::test
