/*
 * Keeps a tree of nodes in step with an input object and shows it in an item view. Elements come
 * from the content provider, pass the filters and are sorted by the comparator before they reach
 * the model. Refreshes, insertions and removals run inside preservingSelection, which selects
 * equal elements again afterwards and emits selectionChanged only if the selected elements differ.
 * While the counter m_preserving is above zero, the view's own selection signals are not passed
 * on. Set the content provider before the input, because setting it loads nothing by itself.
 */
#include "platform/ui/viewers/StructuredViewer.h"

#include "platform/ui/viewers/CellEditorDelegate.h"
#include "platform/ui/viewers/ColumnLabelProvider.h"
#include "platform/ui/viewers/EditingSupport.h"
#include "platform/ui/viewers/ILabelProvider.h"
#include "platform/ui/viewers/IStructuredContentProvider.h"
#include "platform/ui/viewers/ITableLabelProvider.h"
#include "platform/ui/viewers/ITreeContentProvider.h"
#include "platform/ui/viewers/ViewerColumn.h"
#include "platform/ui/viewers/ViewerComparator.h"
#include "platform/ui/viewers/ViewerFilter.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include <algorithm>

namespace quillmere::platform {

namespace {

// Lists of different lengths are unequal, and order counts: [a, b] against [b, a] is a difference.
bool sameElements(const ElementList &a, const ElementList &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const ObjectPtr &x, const ObjectPtr &y) { return Object::equal(x, y); });
}

// The nodes of the list that have no ancestor in the list.
std::vector<ViewerModel::Node *> topmost(const std::vector<ViewerModel::Node *> &nodes)
{
    std::vector<ViewerModel::Node *> result;
    for (ViewerModel::Node *node : nodes) {
        bool nested = false;
        // Walks up until an ancestor from the list turns up. If the list holds A and its
        // grandchild C, the walk from C passes B, reaches A and drops C.
        for (auto *up = node->parent; up && !nested; up = up->parent)
            nested = std::find(nodes.begin(), nodes.end(), up) != nodes.end();
        if (!nested)
            result.push_back(node);
    }
    return result;
}

// The row numbers from the top level down to the node, without the root. The first child of the
// third top-level node gives {2, 0}. Vectors compare element by element, so {2} sorts before {2,
// 0}, and that before {3}, which is the displayed order of an expanded tree.
std::vector<int> rowPath(const ViewerModel::Node *node)
{
    std::vector<int> path;
    for (; node && node->parent; node = node->parent)
        path.push_back(node->row());
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

StructuredViewer::StructuredViewer(QObject *parent)
    : QObject(parent)
    , m_model(new ViewerModel(*this, this))
{
    // Registered listeners hang off the Qt signal, so each emit also reaches them, with a
    // selection built at that moment.
    connect(this, &StructuredViewer::selectionChanged, this,
        [this]() { m_selectionListeners.fire(SelectionChangedEvent(this, getSelection())); });
}

SelectionPtr StructuredViewer::getSelection() const
{
    return std::make_shared<const StructuredSelection>(getSelectedElements());
}

void StructuredViewer::setSelection(const SelectionPtr &selection, bool reveal)
{
    // A null selection, or one that is not a StructuredSelection, clears the viewer's selection.
    const auto *structured = dynamic_cast<const StructuredSelection *>(selection.get());
    setSelection(structured ? structured->toList() : ElementList {}, reveal);
}

ListenerRegistration StructuredViewer::addSelectionChangedListener(
    SelectionChangedListener listener)
{
    return m_selectionListeners.add(std::move(listener));
}

StructuredViewer::~StructuredViewer() = default;

void StructuredViewer::attachItemView(QAbstractItemView *view)
{
    view->setModel(m_model);
    view->setItemDelegate(new CellEditorDelegate(this, view));
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed);
    // Connected after setModel, because a Qt view gets a new selection model whenever its model is
    // set. Setting another model on the view later would leave this connection on the old one.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &StructuredViewer::controlSelectionChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit doubleClick();
    });
    connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit open();
    });
}

void StructuredViewer::setContentProvider(
    std::shared_ptr<IStructuredContentProvider> contentProvider)
{
    m_contentProvider = std::move(contentProvider);
}

void StructuredViewer::setLabelProvider(std::shared_ptr<IBaseLabelProvider> labelProvider)
{
    m_labelProvider = std::move(labelProvider);
    // Until the root is populated there is nothing to redo, so a viewer can be configured before
    // its input is set without loading elements.
    if (m_model->root()->populated)
        refresh();
}

void StructuredViewer::setComparator(std::shared_ptr<ViewerComparator> comparator)
{
    m_comparator = std::move(comparator);
    if (m_model->root()->populated)
        refresh();
}

void StructuredViewer::addFilter(std::shared_ptr<ViewerFilter> filter)
{
    if (!filter)
        return;
    m_filters.push_back(std::move(filter));
    if (m_model->root()->populated)
        refresh();
}

void StructuredViewer::removeFilter(const std::shared_ptr<ViewerFilter> &filter)
{
    // Filters are matched by pointer, so the caller must keep the one it added in order to remove
    // it.
    std::erase(m_filters, filter);
    if (m_model->root()->populated)
        refresh();
}

void StructuredViewer::setFilters(std::vector<std::shared_ptr<ViewerFilter>> filters)
{
    // Null entries must go, since filtered calls every filter in the list without a test.
    std::erase(filters, nullptr);
    m_filters = std::move(filters);
    if (m_model->root()->populated)
        refresh();
}

void StructuredViewer::resetFilters()
{
    setFilters({});
}

void StructuredViewer::setInput(const ObjectPtr &input)
{
    // The local copy keeps the old input alive for the whole call. m_input changes only after
    // inputChanged has run, so the provider can prepare for the new input before refresh asks for
    // its elements.
    const ObjectPtr oldInput = m_input;
    if (m_contentProvider)
        m_contentProvider->inputChanged(this, oldInput, input);
    m_input = input;
    refresh();
}

void StructuredViewer::refresh()
{
    preservingSelection([this]() {
        // Fetched before anything is changed, so a provider that throws leaves the shown tree as
        // it was. The view state has to be saved before resetTop replaces the nodes and restored
        // once the new ones exist.
        const ElementList top = childElements(m_model->root());
        saveViewState();
        m_model->resetTop(top);
        restoreViewState();
    });
}

void StructuredViewer::refresh(bool updateLabels)
{
    (void)updateLabels;
    refresh();
}

void StructuredViewer::refresh(const ObjectPtr &element)
{
    // A null element or the input itself has no node of its own and stands for the whole viewer.
    if (!element || isInput(element)) {
        refresh();
        return;
    }
    preservingSelection([&]() {
        saveViewState();
        // Rebuilding a node's children covers what lies beneath it, so a match nested under
        // another match is left out; its pointer might not outlive the rebuild of the upper one.
        for (ViewerModel::Node *node : topmost(findNodes(element))) {
            m_model->elementChanged(node, element);
            // Children that were never loaded are not fetched here; the model is only told that
            // they may have changed.
            if (node->populated)
                m_model->replaceChildren(node, childElements(node));
            else
                m_model->childrenChanged(node);
        }
        restoreViewState();
    });
}

void StructuredViewer::update(const ObjectPtr &element)
{
    for (ViewerModel::Node *node : findNodes(element)) {
        m_model->elementChanged(node, element);
        // The new values may sort elsewhere, so the node is moved among its siblings. Filters are
        // not asked here: an element that now fails one stays until a refresh.
        if (m_comparator)
            m_model->moveNode(node, insertPosition(node->parent, element, node));
    }
}

void StructuredViewer::update(const ElementList &elements)
{
    for (const ObjectPtr &element : elements)
        update(element);
}

void StructuredViewer::remove(const ObjectPtr &element)
{
    remove(ElementList { element });
}

void StructuredViewer::remove(const ElementList &elements)
{
    preservingSelection([&]() {
        for (const ObjectPtr &element : elements) {
            // Looked up again after each removal, because removing a node takes its subtree along,
            // which may hold another match from the earlier list.
            for (auto nodes = findNodes(element); !nodes.empty(); nodes = findNodes(element))
                m_model->removeNode(nodes.front());
        }
    });
}

void StructuredViewer::addElements(const ObjectPtr &parentElement, const ElementList &elements)
{
    preservingSelection([&]() {
        for (ViewerModel::Node *parent : nodesOfParent(parentElement)) {
            // Nothing is inserted under a parent whose children were not loaded yet. The new
            // elements show up there later only if the content provider returns them.
            if (!parent->populated) {
                m_model->childrenChanged(parent);
                continue;
            }
            for (const ObjectPtr &element : filtered(parentElement, elements)) {
                // Only an equal child of this same parent counts as present, so adding an element
                // twice has no effect, while it may still be shown under several parents.
                const auto equalNodes = m_model->nodesOf(element);
                const bool present = std::any_of(equalNodes.begin(), equalNodes.end(),
                    [&](const ViewerModel::Node *node) { return node->parent == parent; });
                if (present)
                    continue;
                const int position = m_comparator ? insertPosition(parent, element)
                                                  : static_cast<int>(parent->children.size());
                m_model->insertChild(parent, position, element);
            }
        }
    });
}

std::vector<ViewerModel::Node *> StructuredViewer::nodesOfParent(
    const ObjectPtr &parentElement) const
{
    // The input has no visible row; its children are the root's children.
    if (isInput(parentElement))
        return { m_model->root() };
    return findNodes(parentElement);
}

bool StructuredViewer::isInput(const ObjectPtr &element) const
{
    // The pointer comparison also makes null match a viewer without input, so adding to a null
    // parent then means the top level.
    return element == m_input || (element && m_input && m_input->equals(element.get()));
}

std::vector<ViewerModel::Node *> StructuredViewer::findNodes(const ObjectPtr &element) const
{
    return m_model->nodesOf(element);
}

ElementList StructuredViewer::getSelectedElements() const
{
    ElementList elements;
    for (const ViewerModel::Node *node : selectedNodes())
        elements.push_back(node->element);
    return elements;
}

void StructuredViewer::setSelection(const ElementList &elements, bool reveal)
{
    std::vector<ViewerModel::Node *> nodes;
    for (const ObjectPtr &element : elements) {
        const auto found = nodesFor(element);
        // An element shown in several places is selected at the first node found, and equal
        // elements in the list give one node.
        if (!found.empty() && std::find(nodes.begin(), nodes.end(), found.front()) == nodes.end())
            nodes.push_back(found.front());
    }
    // The raised counter silences the view's signals during the change. The one signal below is
    // sent even when the selection ends up the same.
    ++m_preserving;
    selectNodes(nodes, reveal);
    --m_preserving;
    emit selectionChanged();
}

void StructuredViewer::reveal(const ObjectPtr &element)
{
    const auto nodes = nodesFor(element);
    if (QAbstractItemView *view = itemView(); view && !nodes.empty())
        view->scrollTo(m_model->indexOf(nodes.front()));
}

std::vector<ViewerModel::Node *> StructuredViewer::nodesFor(const ObjectPtr &element)
{
    return findNodes(element);
}

std::vector<ViewerModel::Node *> StructuredViewer::selectedNodes() const
{
    std::vector<ViewerModel::Node *> nodes;
    QAbstractItemView *view = itemView();
    if (!view || !view->selectionModel())
        return nodes;
    // Qt reports one index per selected cell, so a selected row with three columns arrives three
    // times; the search below keeps its node once.
    for (const QModelIndex &index : view->selectionModel()->selectedIndexes()) {
        ViewerModel::Node *node = m_model->nodeAt(index);
        if (node && node != m_model->root()
            && std::find(nodes.begin(), nodes.end(), node) == nodes.end())
            nodes.push_back(node);
    }
    // selectedIndexes comes in no promised order, so the nodes are put in displayed order. Callers
    // that take the first element depend on this.
    std::sort(
        nodes.begin(), nodes.end(), [](const ViewerModel::Node *a, const ViewerModel::Node *b) {
            return rowPath(a) < rowPath(b);
        });
    return nodes;
}

void StructuredViewer::selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal)
{
    QAbstractItemView *view = itemView();
    if (!view || !view->selectionModel())
        return;
    QItemSelection selection;
    // A selection model does not enforce the view's selection mode, so the limit to one row is
    // applied here.
    const bool single = view->selectionMode() == QAbstractItemView::SingleSelection;
    for (const ViewerModel::Node *node : nodes) {
        const QModelIndex index = m_model->indexOf(node);
        selection.select(index, index);
        if (single)
            break;
    }
    // An empty node list ends up as an empty selection, which clears the old one.
    view->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!nodes.empty()) {
        const QModelIndex first = m_model->indexOf(nodes.front());
        // NoUpdate moves the current index, where keyboard navigation starts, without touching the
        // selection just made.
        view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        if (reveal)
            view->scrollTo(first);
    }
}

void StructuredViewer::preservingSelection(const std::function<void()> &change)
{
    // Only the outermost call saves and restores. A nested one just runs its change, so a group of
    // changes leads to at most one signal.
    if (m_preserving > 0) {
        change();
        return;
    }
    const ElementList before = getSelectedElements();
    auto restore = [&]() {
        std::vector<ViewerModel::Node *> nodes;
        for (const ObjectPtr &element : before) {
            // Elements are found again by equality because the change may have replaced their
            // nodes. Those no longer shown drop out of the selection.
            const auto found = findNodes(element);
            if (!found.empty())
                nodes.push_back(found.front());
        }
        selectNodes(nodes, false);
    };
    ++m_preserving;
    try {
        change();
    } catch (...) {
        // The counter has to come down on this path too, or the viewer would stay silent about
        // selection changes from then on.
        restore();
        --m_preserving;
        throw;
    }
    // Restored while the counter is still raised, so that selecting again is not reported as a
    // change.
    restore();
    --m_preserving;
    // If a and b were selected and b was removed, [a, b] against [a] differs and the signal is
    // sent. Replacing a by an equal object sends none.
    if (!sameElements(before, getSelectedElements()))
        emit selectionChanged();
}

void StructuredViewer::controlSelectionChanged()
{
    if (m_preserving == 0)
        emit selectionChanged();
}

int StructuredViewer::getItemCount() const
{
    return static_cast<int>(m_model->root()->children.size());
}

int StructuredViewer::getSelectionIndex() const
{
    // Selected nodes below the top level are passed over, because their row counts within another
    // parent.
    for (const ViewerModel::Node *node : selectedNodes()) {
        if (node->parent == m_model->root())
            return node->row();
    }
    return -1;
}

ObjectPtr StructuredViewer::getElementAt(int index) const
{
    const auto &children = m_model->root()->children;
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<size_t>(index)]->element;
}

ViewerColumn *StructuredViewer::getColumn(int index) const
{
    if (index < 0 || index >= getColumnCount())
        return nullptr;
    return m_columns[static_cast<size_t>(index)];
}

QString StructuredViewer::getColumnText(const ObjectPtr &element, int column) const
{
    // The column's own provider comes first, then a table provider, which is told the column. A
    // plain label provider gives the same text in every column, and without any provider the
    // element's toString() is shown.
    if (ViewerColumn *viewerColumn = getColumn(column);
        viewerColumn && viewerColumn->getLabelProvider())
        return viewerColumn->getLabelProvider()->getText(element);
    if (auto *table = dynamic_cast<const ITableLabelProvider *>(m_labelProvider.get()))
        return table->getColumnText(element, column);
    if (auto *labels = dynamic_cast<const ILabelProvider *>(m_labelProvider.get()))
        return labels->getText(element);
    return element ? element->toString() : QString();
}

QIcon StructuredViewer::getColumnImage(const ObjectPtr &element, int column) const
{
    if (ViewerColumn *viewerColumn = getColumn(column);
        viewerColumn && viewerColumn->getLabelProvider())
        return viewerColumn->getLabelProvider()->getImage(element);
    if (auto *table = dynamic_cast<const ITableLabelProvider *>(m_labelProvider.get()))
        return table->getColumnImage(element, column);
    if (auto *labels = dynamic_cast<const ILabelProvider *>(m_labelProvider.get()))
        return labels->getImage(element);
    return {};
}

void StructuredViewer::editElement(const ObjectPtr &element, int column)
{
    QAbstractItemView *view = itemView();
    const auto nodes = findNodes(element);
    if (view && !nodes.empty())
        view->edit(m_model->indexOf(nodes.front(), column));
}

ElementList StructuredViewer::childElements(const ViewerModel::Node *node) const
{
    if (!m_contentProvider)
        return {};
    const bool top = node == m_model->root();
    const ObjectPtr parentElement = top ? m_input : node->element;
    ElementList elements;
    if (top) {
        // Without an input the viewer is empty, and the provider is not asked.
        if (m_input)
            elements = m_contentProvider->getElements(m_input);
    } else if (auto *tree = dynamic_cast<const ITreeContentProvider *>(m_contentProvider.get())) {
        // Reached only with a tree content provider; with a flat one, a node below the root has no
        // children.
        elements = tree->getChildren(node->element);
    }
    // Filtering comes first, so the comparator sorts only what will be shown.
    elements = filtered(parentElement, elements);
    if (m_comparator)
        m_comparator->sort(this, elements);
    return elements;
}

ElementList StructuredViewer::filtered(
    const ObjectPtr &parentElement, const ElementList &elements) const
{
    ElementList kept;
    kept.reserve(elements.size());
    for (const ObjectPtr &element : elements) {
        // An element must pass every filter, and the first refusal ends the test. Without filters
        // everything is kept.
        const bool selected = std::all_of(m_filters.begin(), m_filters.end(),
            [&](const auto &filter) { return filter->select(this, parentElement, element); });
        if (selected)
            kept.push_back(element);
    }
    return kept;
}

bool StructuredViewer::mayHaveChildren(const ObjectPtr &element) const
{
    (void)element;
    return false;
}

// An invalid variant means no check box in Qt. CheckboxTableViewer overrides this together with
// userChecked.
QVariant StructuredViewer::checkStateOf(const ObjectPtr &element) const
{
    (void)element;
    return {};
}

bool StructuredViewer::userChecked(const ObjectPtr &element, bool checked)
{
    (void)element;
    (void)checked;
    return false;
}

bool StructuredViewer::canEditCell(const ObjectPtr &element, int column) const
{
    ViewerColumn *viewerColumn = getColumn(column);
    // A column index out of range or a column without editing support makes the cell read-only.
    return viewerColumn && viewerColumn->getEditingSupport()
        && viewerColumn->getEditingSupport()->canEdit(element);
}

int StructuredViewer::insertPosition(
    const ViewerModel::Node *parent, const ObjectPtr &element, const ViewerModel::Node *skip) const
{
    // After the last sibling that does not sort after the element, so that
    // equal elements keep the order in which they came. The siblings are in
    // sorted order, so a binary search finds the place; positions count the
    // siblings without `skip`.
    const auto &children = parent->children;
    const int skipRow = skip && skip->parent == parent ? skip->row() : -1;
    auto siblingAt = [&](int position) {
        // With skipRow 2, positions 0, 1, 2, 3 stand for rows 0, 1, 3, 4.
        const int row = skipRow >= 0 && position >= skipRow ? position + 1 : position;
        return children[static_cast<size_t>(row)];
    };
    int low = 0;
    int high = static_cast<int>(children.size()) - (skipRow >= 0 ? 1 : 0);
    // Needs a comparator, which callers check for. For siblings 10, 20, 20, 30 and a new 20, low
    // is 0 and high 4: middle 2 holds 20, so low becomes 3; middle 3 holds 30, so high becomes 3.
    // The result 3 lies behind both equal siblings.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_comparator->compare(this, siblingAt(middle)->element, element) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void StructuredViewer::addColumn(ViewerColumn *column)
{
    const int position = getColumnCount();
    // The column is stored inside the callback so that the model picks the moment: Qt requires an
    // insertion to be announced before the column count changes. columnAdded runs once the column
    // is in the list.
    m_model->insertColumn(position, [&]() { m_columns.push_back(column); });
    columnAdded(column);
}

} // namespace quillmere::platform
