/*
 * Tests the table, checkbox table, combo and tree viewers through their models and their real Qt
 * widgets. The usual path is the same throughout: a content provider turns an input into elements,
 * a label provider gives their texts, a comparator orders them, and the tests then change the data
 * and tell the viewer by refresh(), update(), add() or remove(). Elements are Items, equal when
 * their ids are equal, so many tests pass a fresh copy with another name to show that lookup goes
 * by equality and not by address. The tree tests add Nodes, which link parents and children.
 */
#include "platform/ui/viewers/ArrayContentProvider.h"
#include "platform/ui/viewers/CheckboxTableViewer.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/ComboViewer.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/ITreeContentProvider.h"
#include "platform/ui/viewers/LabelProvider.h"
#include "platform/ui/viewers/ListInput.h"
#include "platform/ui/viewers/TableColumnLayout.h"
#include "platform/ui/viewers/TableViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/viewers/TextCellEditor.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/ViewerComparator.h"
#include "platform/ui/viewers/ViewerFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>

using namespace quillmere::platform;

// GoogleTest finds this by argument-dependent lookup, so it must stand in QString's own namespace,
// the global one, and not in the unnamed namespace below. Without it a failed comparison would
// print a string as a list of characters.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// An element equal to every other item with the same id, as records are.
struct Item : Object
{
    Item(int id, QString name)
        : id(id)
        , name(std::move(name))
    { }
    // The name takes no part, so a renamed copy still equals the original. Null or an object that
    // is no Item gives a failed cast and compares unequal.
    bool equals(const Object *other) const override
    {
        auto *item = dynamic_cast<const Item *>(other);
        return item && item->id == id;
    }
    // Built from the id alone, to agree with equals(): equal items must have equal hash codes.
    // Changing the id of an item in place therefore changes its hash code too.
    std::size_t hashCode() const override { return qHash(id); }
    QString toString() const override { return name; }

    int id;
    QString name;
    // Read only by HiddenFilter, so setting it has no effect on a viewer until the filter is asked
    // again.
    bool hidden = false;
};

using ItemPtr = std::shared_ptr<Item>;
using Items = std::shared_ptr<std::vector<ItemPtr>>;

// The vector is shared with the viewer's input, so a test can replace, add or erase entries in
// place and then call refresh().
Items items(std::initializer_list<std::pair<int, const char *>> entries)
{
    auto list = std::make_shared<std::vector<ItemPtr>>();
    for (const auto &[id, name] : entries)
        list->push_back(std::make_shared<Item>(id, QString::fromUtf8(name)));
    return list;
}

// Reads the texts from the model, in the order shown, after filtering and sorting. Only top-level
// rows are covered; children in a tree need a parent index.
QStringList rows(const StructuredViewer &viewer, int column = 0)
{
    QStringList texts;
    for (int row = 0; row < viewer.getModel()->rowCount(); ++row)
        texts << viewer.getModel()->index(row, column).data().toString();
    return texts;
}

// The events a window system sends for a double click (QTest's own double
// click leaves out the first press and release).
void doubleClick(QWidget *widget, const QPoint &position)
{
    const QPointF local(position);
    const QPointF global(widget->mapToGlobal(position));
    // The last argument holds the buttons still down after the event, so it is empty for a release
    // although the event's own button is the left one.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, global, Qt::LeftButton, buttons, {});
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {});
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {});
}

// The cast is not checked, so the element must be an Item or derived from it.
int idOf(const ObjectPtr &element)
{
    return std::dynamic_pointer_cast<Item>(element)->id;
}

struct HiddenFilter : ViewerFilter
{
    bool select(
        const StructuredViewer *, const ObjectPtr &, const ObjectPtr &element) const override
    {
        return !std::dynamic_pointer_cast<Item>(element)->hidden;
    }
};

// Ids below 0 first, then by name.
struct NegativeFirst : ViewerComparator
{
    // The category outranks the name: zucchini with id -3 gets 0 and comes before apple, fig and
    // pear, which all get 1.
    int category(const ObjectPtr &element) const override { return idOf(element) < 0 ? 0 : 1; }
};

struct IdColumn : ColumnLabelProvider
{
    QString getText(const ObjectPtr &element) const override
    {
        return QString::number(idOf(element));
    }
};

struct NameEditing : EditingSupport
{
    using EditingSupport::EditingSupport;
    // Allows every element. Whether a cell can be edited then depends on its column having an
    // EditingSupport at all.
    bool canEdit(const ObjectPtr &) const override { return true; }
    std::shared_ptr<CellEditor> getCellEditor(const ObjectPtr &) const override
    {
        return std::make_shared<TextCellEditor>();
    }
    QVariant getValue(const ObjectPtr &element) const override
    {
        return std::dynamic_pointer_cast<Item>(element)->name;
    }
    // Writes to the element itself, which the test's list shares. The update() call is what makes
    // the viewer show the new name and move the row to its sorted place; without it the row would
    // stay where it was.
    void setValue(const ObjectPtr &element, const QVariant &value) override
    {
        std::dynamic_pointer_cast<Item>(element)->name = value.toString().trimmed();
        getViewer()->update(element);
    }
};

class TableViewerTest : public ::testing::Test
{
protected:
    // Sets no input, comparator or filter, so each test chooses these first. The window stays
    // hidden; tests that need real geometry or mouse events show it themselves.
    TableViewerTest()
        : viewer(new TableViewer(&window))
    {
        viewer->setContentProvider(std::make_shared<ArrayContentProvider>());
        viewer->setLabelProvider(std::make_shared<LabelProvider>());
        window.resize(400, 300);
        viewer->getControl()->resize(400, 300);
    }

    // Must be declared before the viewer, whose initializer takes its address, since members are
    // initialized in the order of their declaration.
    QWidget window;
    TableViewer *viewer;
    Items list = items({ { 1, "pear" }, { 2, "apple" }, { -3, "zucchini" }, { 4, "fig" } });
};

TEST_F(TableViewerTest, ShowsTheSortedAndFilteredRowsInRowOrder)
{
    (*list)[3]->hidden = true;
    viewer->setComparator(std::make_shared<NegativeFirst>());
    viewer->addFilter(std::make_shared<HiddenFilter>());
    viewer->setInput(ListInput::of(list));

    EXPECT_EQ(rows(*viewer), (QStringList { "zucchini", "apple", "pear" }));
    EXPECT_EQ(idOf(viewer->getElementAt(1)), 2);

    // The filter is asked again on refresh; the comparator places an added row.
    (*list)[3]->hidden = false;
    // Fig, with id 4, passes the filter now and lands between apple and pear.
    viewer->refresh();
    EXPECT_EQ(rows(*viewer), (QStringList { "zucchini", "apple", "fig", "pear" }));
    viewer->add(std::make_shared<Item>(5, "banana"));
    EXPECT_EQ(rows(*viewer), (QStringList { "zucchini", "apple", "banana", "fig", "pear" }));
    // Found by its id 2, so apple goes although the name given here is another one.
    viewer->remove(std::make_shared<Item>(2, "another copy"));
    EXPECT_EQ(rows(*viewer), (QStringList { "zucchini", "banana", "fig", "pear" }));
}

TEST_F(TableViewerTest, RefreshKeepsTheSelectionOfAnElementReplacedByAnEqualCopy)
{
    viewer->setComparator(std::make_shared<ViewerComparator>());
    viewer->setInput(ListInput::of(list));
    viewer->setSelection({ (*list)[0] });
    // Created after setSelection(), so the count covers only what the refreshes cause.
    QSignalSpy changed(viewer, &StructuredViewer::selectionChanged);

    // The registry replaced "pear" by an equal copy under a new name, and
    // another row arrived before it.
    (*list)[0] = std::make_shared<Item>(1, "quince");
    list->push_back(std::make_shared<Item>(6, "cherry"));
    // The sorted rows go from apple, fig, pear, zucchini to apple, cherry, fig, quince, zucchini.
    // The selected element moves from row 2 to row 3, yet no selection change may be reported,
    // because the new element equals the old one.
    viewer->refresh();

    ASSERT_EQ(viewer->getSelectedElements().size(), 1u);
    // Compares addresses, so the selection must hold the new copy and not the replaced object,
    // which would be equal as well.
    EXPECT_EQ(viewer->getSelectedElements().front(), (*list)[0]);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(rows(*viewer).last(), "zucchini");

    // Removing the selected element is a selection change.
    list->erase(list->begin());
    // No element with id 1 is left in the list, so the selection becomes empty and is reported
    // once.
    viewer->refresh();
    EXPECT_TRUE(viewer->getSelectedElements().empty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TableViewerTest, SelectionIndexIsTheShownRowAndUpdateTakesAList)
{
    viewer->setComparator(std::make_shared<ViewerComparator>());
    // Hides the fixture's list of the same name; this test uses three items of its own.
    Items list = items({ { 1, "pear" }, { 2, "apple" }, { 3, "fig" } });
    viewer->setInput(ListInput::of(list));
    EXPECT_EQ(viewer->getSelectionIndex(), -1);
    // In sorted order the rows are apple, fig, pear, so the copy of pear selects row 2, although
    // pear is first in the list.
    viewer->setSelection({ std::make_shared<Item>(1, "copy") });
    EXPECT_EQ(viewer->getSelectionIndex(), 2);

    (*list)[0]->name = "banana";
    (*list)[2]->name = "zucchini";
    // Both names have changed before the viewer hears of it, so both rows must be placed by their
    // new names. Pear became banana and fig became zucchini, which puts the selected item 1 at row
    // 1.
    viewer->update(ElementList { (*list)[0], (*list)[2] });
    EXPECT_EQ(rows(*viewer), (QStringList { "apple", "banana", "zucchini" }));
    EXPECT_EQ(viewer->getSelectionIndex(), 1) << "the selection moved with its element";
}

TEST_F(TableViewerTest, CellEditWritesThroughEditingSupport)
{
    auto *nameColumn = new TableViewerColumn(viewer);
    nameColumn->setText("Name");
    nameColumn->setLabelProvider(std::make_shared<ColumnLabelProvider>());
    nameColumn->setEditingSupport(std::make_shared<NameEditing>(viewer));
    auto *idColumn = new TableViewerColumn(viewer, Qt::AlignRight);
    idColumn->setText("Id");
    idColumn->setLabelProvider(std::make_shared<IdColumn>());
    viewer->setComparator(std::make_shared<ViewerComparator>());
    viewer->setInput(ListInput::of(list));
    window.show();
    // The cell positions used for the double click below need a window that is really shown and
    // laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The rows are sorted by name, not by id: apple, fig, pear, zucchini have the ids 2, 4, 1, -3.
    EXPECT_EQ(rows(*viewer, 1), (QStringList { "2", "4", "1", "-3" }));
    EXPECT_EQ(viewer->getModel()->headerData(1, Qt::Horizontal).toString(), "Id");
    // Only the name column was given an EditingSupport, so a cell in column 1 must not be
    // editable.
    EXPECT_FALSE(viewer->getModel()->flags(viewer->getModel()->index(0, 1)) & Qt::ItemIsEditable);

    // Double click the name of "fig" (row 1), type, press Enter.
    QTableView *table = viewer->getTable();
    QSignalSpy doubleClicked(viewer, &StructuredViewer::doubleClick);
    doubleClick(table->viewport(), table->visualRect(viewer->getModel()->index(1, 0)).center());
    // The helper sends two presses and two releases in all, which must still count as one double
    // click.
    EXPECT_EQ(doubleClicked.count(), 1);
    // Qt's item views create cell editors as children of the viewport, so the open editor is found
    // there.
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "fig");
    editor->selectAll();
    // The spaces around the word are there on purpose: NameEditing trims the value, so the item
    // must end up as "almond".
    QTest::keyClicks(editor, "  almond ");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits in a queued call

    EXPECT_EQ((*list)[3]->name, "almond");
    // update() moved the edited row to its sorted place.
    EXPECT_EQ(rows(*viewer), (QStringList { "almond", "apple", "pear", "zucchini" }));
}

TEST_F(TableViewerTest, ColumnLayoutSharesTheWidthByWeightAboveTheMinimum)
{
    auto *wide = new TableViewerColumn(viewer);
    auto *narrow = new TableViewerColumn(viewer);
    auto *layout = new TableColumnLayout(viewer);
    layout->setColumnData(wide, { 3, 60 });
    layout->setColumnData(narrow, { 1, 50 });
    QTableView *table = viewer->getTable();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A wide table shares its width 3 : 1; a narrow one keeps the minimums.
    for (int tableWidth : { 402, 122 }) {
        table->resize(tableWidth, 100);
        QCoreApplication::processEvents();
        // The viewport and not the table is measured, since the frame takes part of the table's
        // width. A viewport of 400 gives 300 and 100. One of 120 gives 90 and, because 30 is below
        // the minimum, 50, so the columns are then wider than the viewport together.
        const int width = table->viewport()->width();
        EXPECT_EQ(wide->getWidth(), std::max(60, width * 3 / 4)) << tableWidth;
        EXPECT_EQ(narrow->getWidth(), std::max(50, width / 4)) << tableWidth;
    }
    EXPECT_EQ(narrow->getWidth(), 50);
}

TEST(CheckboxTableViewerTest, UserChecksAreReportedAndSurviveRefresh)
{
    QWidget window;
    auto *viewer = new CheckboxTableViewer(&window);
    viewer->setContentProvider(std::make_shared<ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<LabelProvider>());
    Items list = items({ { 1, "one" }, { 2, "two" } });
    viewer->setInput(ListInput::of(list));
    QSignalSpy checked(viewer, &CheckboxTableViewer::checkStateChanged);

    ViewerModel *model = viewer->getModel();
    EXPECT_TRUE(model->flags(model->index(1, 0)) & Qt::ItemIsUserCheckable);
    // Qt's standard item delegate makes this same model call when the user clicks a check box, so
    // the test needs no mouse event.
    EXPECT_TRUE(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    ASSERT_EQ(checked.count(), 1);
    // The signal's second argument is the new check state.
    EXPECT_TRUE(checked.front().at(1).toBool());

    (*list)[1] = std::make_shared<Item>(2, "two again");
    // Item 2 is now another object with another name. Its check mark must pass to the copy because
    // the two are equal.
    viewer->refresh();
    ASSERT_EQ(viewer->getCheckedElements().size(), 1u);
    EXPECT_EQ(idOf(viewer->getCheckedElements().front()), 2);
    EXPECT_EQ(model->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // An element that is not shown cannot be checked, and the result says so.
    EXPECT_FALSE(viewer->setChecked(std::make_shared<Item>(9, "absent"), true));
}

TEST(ComboViewerTest, IndexBelowZeroIsNoChoice)
{
    QWidget window;
    // On the stack and declared after the window, so it is destroyed before the window that is its
    // parent.
    ComboViewer viewerHolder(&window);
    ComboViewer *viewer = &viewerHolder;
    viewer->setContentProvider(std::make_shared<ArrayContentProvider>());
    viewer->setLabelProvider(std::make_shared<LabelProvider>());
    viewer->setComparator(std::make_shared<ViewerComparator>());
    Items list = items({ { 1, "beta" }, { 2, "alpha" } });
    viewer->setInput(ListInput::of(list));

    // A plain QComboBox makes its first item current when items are put into an empty one. The
    // viewer must keep -1, no choice, until somebody chooses, and adding gamma later must not
    // change that.
    EXPECT_EQ(viewer->getCombo()->currentIndex(), -1);
    EXPECT_TRUE(viewer->getSelectedElements().empty());
    viewer->add(std::make_shared<Item>(3, "gamma"));
    EXPECT_EQ(viewer->getCombo()->currentIndex(), -1);

    QSignalSpy changed(viewer, &StructuredViewer::selectionChanged);
    // The sorted order is alpha, beta, gamma, so index 1 is beta, the item with id 1.
    viewer->getCombo()->setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(viewer->getSelectedElements().size(), 1u);
    EXPECT_EQ(idOf(viewer->getSelectedElements().front()), 1);

    // The copy has id 2 and so selects alpha at index 0, whatever its name. The empty list after
    // it brings back -1.
    viewer->setSelection({ std::make_shared<Item>(2, "copy") });
    EXPECT_EQ(viewer->getCombo()->currentIndex(), 0);
    viewer->setSelection(ElementList {});
    EXPECT_EQ(viewer->getCombo()->currentIndex(), -1);
}

// A small tree: each node knows its parent and children; the provider counts
// how often children are asked for.
struct Node : Item
{
    using Item::Item;
    // Weak, because the parent already owns its children through shared pointers, and a strong
    // pointer back would keep both alive for good.
    std::weak_ptr<Node> parent;
    std::vector<std::shared_ptr<Node>> children;
};

// Links the new node in both directions, but only in the data. A viewer already showing the parent
// learns of it by add() or by reading the children later.
std::shared_ptr<Node> child(const std::shared_ptr<Node> &parent, int id, const char *name)
{
    auto node = std::make_shared<Node>(id, name);
    node->parent = parent;
    parent->children.push_back(node);
    return node;
}

// Counts reads by the parent's id, so a test can tell when a node's children were fetched.
// getElements() goes through getChildren(), so reading the input counts under the root's id.
// hasChildren() is not counted: a node can be known to have children without their being read.
struct NodeContent : ITreeContentProvider
{
    ElementList getElements(const ObjectPtr &input) const override { return getChildren(input); }
    ElementList getChildren(const ObjectPtr &parent) const override
    {
        ++asked[idOf(parent)];
        auto node = std::dynamic_pointer_cast<Node>(parent);
        return ElementList(node->children.begin(), node->children.end());
    }
    // Gives null for the root, whose weak pointer was never set. Walking up by this is how a path
    // to an unread element can be found.
    ObjectPtr getParent(const ObjectPtr &element) const override
    {
        return std::dynamic_pointer_cast<Node>(element)->parent.lock();
    }
    bool hasChildren(const ObjectPtr &element) const override
    {
        return !std::dynamic_pointer_cast<Node>(element)->children.empty();
    }
    // Mutable because the provider's methods are const. Asking for an id with no entry creates one
    // with 0, which is what a node never read should show.
    mutable std::map<int, int> asked;
};

TEST(TreeViewerTest, AddsAndRemovesIncrementallyAndRevealsTheNewElement)
{
    QWidget window;
    auto *viewer = new TreeViewer(&window);
    auto content = std::make_shared<NodeContent>();
    viewer->setContentProvider(content);
    viewer->setLabelProvider(std::make_shared<LabelProvider>());
    viewer->setComparator(std::make_shared<ViewerComparator>());
    auto root = std::make_shared<Node>(0, "root");
    auto fruit = child(root, 1, "fruit");
    auto veg = child(root, 2, "veg");
    child(fruit, 11, "pear");
    auto leek = child(veg, 21, "leek");
    viewer->setInput(root);

    // Children are read only when a node is opened.
    EXPECT_EQ(content->asked[1], 0);
    // Opens the top-level nodes, so the children of fruit, id 1, are read for the first time here.
    viewer->expandToLevel(2);
    EXPECT_EQ(content->asked[1], 1);
    QTreeView *tree = viewer->getTree();
    ViewerModel *model = viewer->getModel();
    EXPECT_TRUE(tree->isExpanded(model->index(0, 0)));

    // An element added under an open node is inserted in sorted order without
    // asking the content provider again.
    auto apple = child(fruit, 12, "apple");
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // The node is already in the data, and the viewer is told its parent. One inserted row and an
    // unchanged count show that the other children were not read again.
    viewer->add(fruit, apple);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(content->asked[1], 1);
    const QModelIndex fruitIndex = model->index(0, 0);
    EXPECT_EQ(model->index(0, 0, fruitIndex).data().toString(), "apple");
    viewer->setSelection({ apple }, true);
    // Apple sorts before pear, so it is row 0 under fruit.
    EXPECT_EQ(tree->currentIndex(), model->index(0, 0, fruitIndex));

    viewer->remove(apple);
    EXPECT_EQ(model->rowCount(fruitIndex), 1);
    EXPECT_TRUE(viewer->getSelectedElements().empty());

    // Revealing an element whose parents were never read reads them and opens the path.
    auto onion = child(leek, 211, "onion");
    viewer->collapseAll();
    // Onion is in the data, but the viewer was never told of it. The path is found by getParent(),
    // from onion to leek to veg, and both of these must be open afterwards.
    viewer->setSelection({ onion }, true);
    ASSERT_EQ(viewer->getSelectedElements().size(), 1u);
    EXPECT_EQ(idOf(viewer->getSelectedElements().front()), 211);
    EXPECT_TRUE(viewer->getExpandedState(veg));
    EXPECT_TRUE(viewer->getExpandedState(leek));

    // Refresh keeps what was open and selected.
    viewer->refresh();
    EXPECT_TRUE(viewer->getExpandedState(leek));
    // Fruit was closed by collapseAll() and is not on the path to onion, so neither the reveal nor
    // the refresh may open it.
    EXPECT_FALSE(viewer->getExpandedState(fruit));
    ASSERT_EQ(viewer->getSelectedElements().size(), 1u);
    EXPECT_EQ(idOf(viewer->getSelectedElements().front()), 211);
}

// Elements are found through their hash code: an equal copy finds every node
// that shows the element, and the element itself is still found after a change
// in place of what its hash code is made of.
TEST(TreeViewerTest, FindsEveryNodeOfAnElementByCopyAndByItselfAfterAChangeInPlace)
{
    QWidget window;
    auto *viewer = new TreeViewer(&window);
    viewer->setContentProvider(std::make_shared<NodeContent>());
    viewer->setLabelProvider(std::make_shared<LabelProvider>());
    viewer->setComparator(std::make_shared<ViewerComparator>());
    auto root = std::make_shared<Node>(0, "root");
    auto fruit = child(root, 1, "fruit");
    auto sweet = child(root, 2, "sweet");
    child(fruit, 11, "apple");
    auto pear = child(fruit, 12, "pear");
    child(fruit, 13, "quince");
    // Added by hand and not with child(), so pear is shown under two nodes while its parent link
    // still leads to fruit.
    sweet->children.push_back(pear);
    viewer->setInput(root);
    // Opens everything, so that both nodes showing pear exist in the model before the update.
    viewer->expandToLevel(TreeViewer::ALL_LEVELS);
    ViewerModel *model = viewer->getModel();
    // Texts of the children under one top-level row: row 0 is fruit and row 1 is sweet, as their
    // names sort.
    const auto texts = [&](int row) {
        QStringList shown;
        const QModelIndex parent = model->index(row, 0);
        for (int child = 0; child < model->rowCount(parent); ++child)
            shown << model->index(child, 0, parent).data().toString();
        return shown;
    };

    // The viewer shows the copy from now on, as after a save.
    const auto renamed = std::make_shared<Item>(12, "aaa pear");
    // The copy equals pear by its id 12 and must replace it at both nodes. Under fruit it also
    // moves from row 1 to row 0, because its new name sorts before apple.
    viewer->update(renamed);
    EXPECT_EQ(texts(0), (QStringList { "aaa pear", "apple", "quince" })) << "moved to its place";
    EXPECT_EQ(texts(1), (QStringList { "aaa pear" }));

    // Item 12 is already a child of fruit, so the add changes nothing and the row count stays 3.
    viewer->add(fruit, std::make_shared<Item>(12, "copy"));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 3) << "already shown under this parent";

    // Changes the hash code of an element the viewer already holds. A lookup by the new code alone
    // would miss the entry made under id 12, yet remove() must still find the object at both of
    // its nodes.
    renamed->id = 99;
    viewer->remove(renamed);
    EXPECT_EQ(texts(0), (QStringList { "apple", "quince" }));
    EXPECT_TRUE(texts(1).isEmpty());

    // Puts quince under a second parent, so the removal by a copy must again clear both nodes:
    // fruit keeps only apple, and sweet is left empty.
    viewer->add(sweet, std::make_shared<Item>(13, "quince"));
    viewer->remove(std::make_shared<Item>(13, "copy"));
    EXPECT_EQ(texts(0), (QStringList { "apple" }));
    EXPECT_TRUE(texts(1).isEmpty());
}

} // namespace
