/*
 * Keeps a tree of nodes in step with what the viewer shows and answers Qt's questions from it. A
 * valid model index carries a node pointer, which nodeAt reads back, while an invalid index stands
 * for the hidden root. resetTop fills the top level, and populate later asks the viewer for the
 * children of deeper nodes. Two maps lead from an element to its nodes, so a node must leave both
 * maps before it is deleted or its element is replaced. Structural changes run between Qt's begin
 * and end calls, so that views and persistent indexes follow them.
 */
#include "platform/ui/viewers/ViewerModel.h"

#include "platform/base/Logger.h"
#include "platform/ui/viewers/StructuredViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <algorithm>
#include <exception>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.ViewerModel");
    return logger;
}

} // namespace

// Deletes whole subtrees, since each child's destructor calls this again. It does not touch the
// model's maps, so the caller must take the nodes out of them or clear the maps.
void ViewerModel::Node::clearChildren()
{
    for (Node *child : children)
        delete child;
    children.clear();
}

// Finds the row by testing rowHint as a mere guess: a hint counts only if this node really stands
// at that row. Root gives 0, and a node missing from its parent's list gives -1.
int ViewerModel::Node::row() const
{
    if (!parent)
        return 0;
    const auto &siblings = parent->children;
    const int count = static_cast<int>(siblings.size());
    const auto isAt = [&](int row) {
        return row >= 0 && row < count && siblings[static_cast<size_t>(row)] == this;
    };
    if (isAt(rowHint))
        return rowHint;
    // Each insertion or removal before a node moves it by one row, so it is
    // looked for near its last row first.
    constexpr int NEAR_ROWS = 32;
    // With a hint of 5 and a true row of 7, this tries rows 4, 6, 3 and then 7, and stores 7 as
    // the new hint.
    for (int distance = 1; distance <= NEAR_ROWS; ++distance) {
        if (isAt(rowHint - distance))
            return rowHint -= distance;
        if (isAt(rowHint + distance))
            return rowHint += distance;
    }
    // Far off: number all siblings afresh, so that their next look-ups are direct.
    int found = -1;
    for (int row = 0; row < count; ++row) {
        siblings[static_cast<size_t>(row)]->rowHint = row;
        if (siblings[static_cast<size_t>(row)] == this)
            found = row;
    }
    return found;
}

// Counts the steps up to the root, so the root has depth 0 and a top-level element depth 1.
int ViewerModel::Node::depth() const
{
    int depth = 0;
    for (const Node *node = parent; node; node = node->parent)
        ++depth;
    return depth;
}

ViewerModel::ViewerModel(StructuredViewer &viewer, QObject *parent)
    : QAbstractItemModel(parent)
    , m_viewer(viewer)
    , m_root(std::make_unique<Node>())
{ }

ViewerModel::~ViewerModel() = default;

// The new node is indexed and knows its parent, but it is not yet in the parent's children; the
// caller adds it there and sets its rowHint.
std::unique_ptr<ViewerModel::Node> ViewerModel::makeNode(Node *parent, const ObjectPtr &element)
{
    auto node = std::make_unique<Node>();
    node->element = element;
    node->parent = parent;
    indexNode(node.get());
    return node;
}

void ViewerModel::indexNode(Node *node)
{
    if (!node->element)
        return;
    // The hash is stored because the element's fields may change later; unindexNode needs the old
    // value to find the bucket again.
    node->hash = node->element->hashCode();
    m_byHash[node->hash].push_back(node);
    m_byAddress[node->element.get()].push_back(node);
}

namespace {

// Overwrites the entry with the last one and shortens the list, which avoids shifting but loses
// the order; nodesOf therefore sorts what it returns. A node or key that is not there is ignored.
template<typename Key>
void eraseFromBucket(std::unordered_map<Key, std::vector<ViewerModel::Node *>> &index,
    const Key &key, ViewerModel::Node *node)
{
    const auto bucket = index.find(key);
    if (bucket == index.end())
        return;
    auto &nodes = bucket->second;
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end()) {
        *found = nodes.back();
        nodes.pop_back();
    }
    // The nodes reference dies with the bucket, so this has to be the last step.
    if (nodes.empty())
        index.erase(bucket);
}

} // namespace

void ViewerModel::unindexNode(Node *node)
{
    if (!node->element)
        return;
    eraseFromBucket(m_byHash, node->hash, node);
    eraseFromBucket(m_byAddress, static_cast<const Object *>(node->element.get()), node);
}

void ViewerModel::forgetSubtree(Node *node)
{
    unindexNode(node);
    forgetChildren(node);
}

// Unindexes everything below the node but leaves the node itself indexed, as replaceChildren
// needs. An explicit stack replaces recursion, so a deep tree does not use up the call stack. The
// nodes must still be alive here.
void ViewerModel::forgetChildren(Node *node)
{
    std::vector<Node *> pending;
    for (Node *child : node->children)
        pending.push_back(child);
    while (!pending.empty()) {
        Node *next = pending.back();
        pending.pop_back();
        unindexNode(next);
        for (Node *child : next->children)
            pending.push_back(child);
    }
}

std::vector<ViewerModel::Node *> ViewerModel::nodesOf(const ObjectPtr &element) const
{
    std::vector<Node *> found;
    if (!element)
        return found;
    if (const auto same = m_byAddress.find(element.get()); same != m_byAddress.end())
        found = same->second;
    if (found.empty()) {
        if (const auto alike = m_byHash.find(element->hashCode()); alike != m_byHash.end()) {
            // Unequal elements can share a hash code, so each candidate is also compared with
            // equals.
            for (Node *node : alike->second) {
                if (node->element->equals(element.get()))
                    found.push_back(node);
            }
        }
    }
    // Paths of rows are compared like words: [0] comes before [0, 2] because it is a prefix, and
    // [0, 2] before [1]. That puts parents ahead of their children.
    if (found.size() > 1) {
        // The order of a walk through the tree, parents first.
        auto path = [](const Node *node) {
            std::vector<int> rows;
            for (; node && node->parent; node = node->parent)
                rows.push_back(node->row());
            std::reverse(rows.begin(), rows.end());
            return rows;
        };
        std::sort(found.begin(), found.end(),
            [&](const Node *a, const Node *b) { return path(a) < path(b); });
    }
    return found;
}

ViewerModel::Node *ViewerModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    return static_cast<Node *>(index.internalPointer());
}

// The reverse of nodeAt: the root and a null node both become the invalid index.
QModelIndex ViewerModel::indexOf(const Node *node, int column) const
{
    if (!node || node == m_root.get())
        return {};
    return createIndex(node->row(), column, const_cast<Node *>(node));
}

ObjectPtr ViewerModel::elementAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return nodeAt(index)->element;
}

QModelIndex ViewerModel::index(int row, int column, const QModelIndex &parent) const
{
    const Node *node = nodeAt(parent);
    if (row < 0 || column < 0 || column >= columnCount(parent)
        || row >= static_cast<int>(node->children.size()))
        return {};
    Node *child = node->children[static_cast<size_t>(row)];
    // The row is known here, so storing it lets a later row() call succeed at its first test.
    child->rowHint = row;
    return createIndex(row, column, child);
}

QModelIndex ViewerModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    // The result is in column 0, the only column under which rowCount reports children.
    return indexOf(nodeAt(child)->parent);
}

int ViewerModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(nodeAt(parent)->children.size());
}

int ViewerModel::columnCount(const QModelIndex &parent) const
{
    (void)parent;
    return std::max(1, m_viewer.getColumnCount());
}

// For a node not yet populated, the viewer is asked whether there may be children, so an expander
// can appear before they are read. Once populated, the actual list decides.
bool ViewerModel::hasChildren(const QModelIndex &parent) const
{
    const Node *node = nodeAt(parent);
    if (parent.isValid() && parent.column() != 0)
        return false;
    if (node->populated || node == m_root.get())
        return !node->children.empty();
    try {
        return m_viewer.mayHaveChildren(node->element);
    } catch (const std::exception &error) {
        // The exception must not travel on into Qt's view code, so the element simply gets no
        // expander.
        LOG4CXX_ERROR(log(), "Cannot tell whether an element has children: " << error.what());
        return false;
    }
}

bool ViewerModel::canFetchMore(const QModelIndex &parent) const
{
    // The root never fetches through here, because its index is invalid; its rows come from
    // resetTop.
    return parent.isValid() && !nodeAt(parent)->populated;
}

void ViewerModel::fetchMore(const QModelIndex &parent)
{
    try {
        populate(nodeAt(parent));
    } catch (const std::exception &error) {
        // If the viewer throws while listing the children, the node stays unpopulated, so a later
        // fetch asks again.
        LOG4CXX_ERROR(log(), "Cannot read the children of an element: " << error.what());
    }
}

QVariant ViewerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ObjectPtr &element = nodeAt(index)->element;
    try {
        switch (role) {
        case Qt::DisplayRole:
            return m_viewer.getColumnText(element, index.column());
        case Qt::EditRole:
            return m_viewer.getColumnText(element, index.column());
        case Qt::DecorationRole: {
            const QIcon icon = m_viewer.getColumnImage(element, index.column());
            // A null icon is returned as an invalid value, which tells Qt that there is no
            // decoration.
            return icon.isNull() ? QVariant() : QVariant(icon);
        }
        case Qt::CheckStateRole:
            // An invalid check state means no check box; flags() uses the same test to decide
            // whether the user may check the item.
            return index.column() == 0 ? m_viewer.checkStateOf(element) : QVariant();
        case Qt::TextAlignmentRole:
            if (auto *column
                = qobject_cast<TableViewerColumn *>(m_viewer.getColumn(index.column())))
                return QVariant::fromValue(column->getAlignment() | Qt::AlignVCenter);
            return {};
        default:
            return {};
        }
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Cannot label an element: " << error.what());
        return {};
    }
}

bool ViewerModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    // The pointer is copied, not referenced, because userChecked may run code that changes the
    // tree and deletes this node.
    const ObjectPtr element = nodeAt(index)->element;
    // A partly checked value counts as unchecked.
    const bool checked = value.toInt() == Qt::Checked;
    // Stays false unless userChecked returns true, so an operation that breaks off reports no
    // change to Qt.
    bool done = false;
    SafeRunner::run("check an element", [&] { done = m_viewer.userChecked(element, checked); });
    return done;
}

Qt::ItemFlags ViewerModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const ObjectPtr &element = nodeAt(index)->element;
    try {
        if (m_viewer.canEditCell(element, index.column()))
            flags |= Qt::ItemIsEditable;
        if (index.column() == 0 && m_viewer.checkStateOf(element).isValid())
            flags |= Qt::ItemIsUserCheckable;
    } catch (const std::exception &error) {
        // The flags gathered before the exception are kept, so the item remains enabled and
        // selectable.
        LOG4CXX_ERROR(log(), "Cannot tell whether a cell can be edited: " << error.what());
    }
    return flags;
}

QVariant ViewerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (auto *column = qobject_cast<TableViewerColumn *>(m_viewer.getColumn(section)))
        return column->getText();
    return {};
}

void ViewerModel::resetTop(const ElementList &elements)
{
    beginResetModel();
    m_root->clearChildren();
    // The nodes are already deleted, so both maps are emptied at once instead of node by node. No
    // look-up may happen between these steps.
    m_byHash.clear();
    m_byAddress.clear();
    m_root->children.reserve(elements.size());
    for (const ObjectPtr &element : elements) {
        auto child = makeNode(m_root.get(), element);
        m_root->children.push_back(child.get());
        child.release();
        m_root->children.back()->rowHint = static_cast<int>(m_root->children.size()) - 1;
    }
    m_root->populated = true;
    endResetModel();
}

void ViewerModel::populate(Node *node)
{
    if (node->populated)
        return;
    // The viewer is asked before anything changes: if this throws, the node is still unpopulated
    // and no row insertion has been started.
    const ElementList elements = m_viewer.childElements(node);
    node->populated = true;
    if (elements.empty()) {
        // No rows are inserted for an empty list, so the view is told to redraw the node, whose
        // expander should now go.
        childrenChanged(node);
        return;
    }
    const int count = static_cast<int>(elements.size());
    beginInsertRows(indexOf(node), 0, count - 1);
    node->children.reserve(elements.size());
    for (const ObjectPtr &element : elements) {
        auto child = makeNode(node, element);
        node->children.push_back(child.get());
        child.release();
        node->children.back()->rowHint = static_cast<int>(node->children.size()) - 1;
    }
    endInsertRows();
}

void ViewerModel::replaceChildren(Node *node, const ElementList &elements)
{
    if (node == m_root.get()) {
        resetTop(elements);
        return;
    }
    if (!node->children.empty()) {
        beginRemoveRows(indexOf(node), 0, static_cast<int>(node->children.size()) - 1);
        // Must come before clearChildren, which deletes the nodes that the maps still point to.
        forgetChildren(node);
        node->clearChildren();
        endRemoveRows();
    }
    // populate returns at once for a populated node, so the mark is cleared first.
    node->populated = false;
    populate(node);
}

void ViewerModel::insertChild(Node *parent, int position, const ObjectPtr &element)
{
    // A position outside the list is moved to its nearest end: with 3 children, 9 becomes 3, which
    // appends.
    position = std::clamp(position, 0, static_cast<int>(parent->children.size()));
    beginInsertRows(indexOf(parent), position, position);
    auto child = makeNode(parent, element);
    child->rowHint = position;
    parent->children.insert(parent->children.begin() + position, child.get());
    child.release();
    endInsertRows();
}

void ViewerModel::removeNode(Node *node)
{
    Node *parent = node->parent;
    if (!parent)
        return;
    // The row has to be read while the node is still in its parent's list.
    const int row = node->row();
    beginRemoveRows(indexOf(parent), row, row);
    forgetSubtree(node);
    // Takes over the node so that it and its subtree are deleted on return, after endRemoveRows;
    // until then, pointers held by views still lead to live nodes.
    const std::unique_ptr<Node> removed(node);
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
}

// newPosition is the row the node will have after the move, limited to the existing rows. The node
// keeps its identity, its children and its map entries.
void ViewerModel::moveNode(Node *node, int newPosition)
{
    Node *parent = node->parent;
    if (!parent)
        return;
    const int row = node->row();
    const int last = static_cast<int>(parent->children.size()) - 1;
    newPosition = std::clamp(newPosition, 0, last);
    if (newPosition == row)
        return;
    const QModelIndex parentIndex = indexOf(parent);
    // Qt counts the destination in the list before the move.
    beginMoveRows(
        parentIndex, row, row, parentIndex, newPosition > row ? newPosition + 1 : newPosition);
    Node *moved = parent->children[static_cast<size_t>(row)];
    parent->children.erase(parent->children.begin() + row);
    moved->rowHint = newPosition;
    parent->children.insert(parent->children.begin() + newPosition, moved);
    endMoveRows();
}

void ViewerModel::elementChanged(Node *node, const ObjectPtr &element)
{
    if (node == m_root.get())
        return;
    // Unindexing must use the old element, whose address is one of the keys; the new element is
    // indexed afterwards. The children stay as they are.
    unindexNode(node);
    node->element = element;
    indexNode(node);
    emit dataChanged(indexOf(node, 0), indexOf(node, columnCount() - 1));
}

void ViewerModel::childrenChanged(Node *node)
{
    if (node == m_root.get())
        return;
    emit dataChanged(indexOf(node, 0), indexOf(node, 0));
}

// Children are pushed in reverse so that the first is popped first: for A and B, the walk visits
// A, everything below A, then B. Unpopulated nodes are tested, but their children are not fetched.
std::vector<ViewerModel::Node *> ViewerModel::findNodes(
    const std::function<bool(const Node &)> &predicate) const
{
    std::vector<Node *> found;
    std::vector<Node *> pending;
    for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it)
        pending.push_back(*it);
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (predicate(*node))
            found.push_back(node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(*it);
    }
    return found;
}

// With no viewer column, columnCount already gives 1, and it still gives 1 after the first is
// added, so only the header changes.
void ViewerModel::insertColumn(int column, const std::function<void()> &change)
{
    // The model always has one column; the first viewer column takes it over.
    if (column == 0) {
        change();
        emit headerDataChanged(Qt::Horizontal, 0, 0);
        return;
    }
    // columnCount reads the viewer's count directly, so the change must run between the begin and
    // end calls for Qt to see the count rise at the right moment.
    beginInsertColumns({}, column, column);
    change();
    endInsertColumns();
}

} // namespace quillmere::platform
