#include "platform/ui/viewers/ViewerModel.h"

#include "platform/base/Logger.h"
#include "platform/ui/viewers/StructuredViewer.h"
#include "platform/ui/viewers/TableViewerColumn.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <exception>

namespace quillmere::platform {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.ViewerModel");
    return logger;
}

} // namespace

int ViewerModel::Node::row() const
{
    if (!parent)
        return 0;
    const auto &siblings = parent->children;
    if (rowHint >= 0 && rowHint < static_cast<int>(siblings.size())
        && siblings[static_cast<size_t>(rowHint)].get() == this)
        return rowHint;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            rowHint = static_cast<int>(i);
            return rowHint;
        }
    }
    return -1;
}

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

ViewerModel::Node *ViewerModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_root.get();
    return static_cast<Node *>(index.internalPointer());
}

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
    Node *child = node->children[static_cast<size_t>(row)].get();
    child->rowHint = row;
    return createIndex(row, column, child);
}

QModelIndex ViewerModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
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
        LOG4CXX_ERROR(log(), "Cannot tell whether an element has children: " << error.what());
        return false;
    }
}

bool ViewerModel::canFetchMore(const QModelIndex &parent) const
{
    return parent.isValid() && !nodeAt(parent)->populated;
}

void ViewerModel::fetchMore(const QModelIndex &parent)
{
    try {
        populate(nodeAt(parent));
    } catch (const std::exception &error) {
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
            return icon.isNull() ? QVariant() : QVariant(icon);
        }
        case Qt::CheckStateRole:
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
    const ObjectPtr element = nodeAt(index)->element;
    const bool checked = value.toInt() == Qt::Checked;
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
    m_root->children.clear();
    for (const ObjectPtr &element : elements) {
        auto node = std::make_unique<Node>();
        node->element = element;
        node->parent = m_root.get();
        m_root->children.push_back(std::move(node));
    }
    m_root->populated = true;
    endResetModel();
}

void ViewerModel::populate(Node *node)
{
    if (node->populated)
        return;
    const ElementList elements = m_viewer.childElements(node);
    node->populated = true;
    if (elements.empty()) {
        childrenChanged(node);
        return;
    }
    const int count = static_cast<int>(elements.size());
    beginInsertRows(indexOf(node), 0, count - 1);
    for (const ObjectPtr &element : elements) {
        auto child = std::make_unique<Node>();
        child->element = element;
        child->parent = node;
        node->children.push_back(std::move(child));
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
        node->children.clear();
        endRemoveRows();
    }
    node->populated = false;
    populate(node);
}

void ViewerModel::insertChild(Node *parent, int position, const ObjectPtr &element)
{
    position = std::clamp(position, 0, static_cast<int>(parent->children.size()));
    beginInsertRows(indexOf(parent), position, position);
    auto child = std::make_unique<Node>();
    child->element = element;
    child->parent = parent;
    parent->children.insert(parent->children.begin() + position, std::move(child));
    endInsertRows();
}

void ViewerModel::removeNode(Node *node)
{
    Node *parent = node->parent;
    if (!parent)
        return;
    const int row = node->row();
    beginRemoveRows(indexOf(parent), row, row);
    parent->children.erase(parent->children.begin() + row);
    endRemoveRows();
}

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
    auto moved = std::move(parent->children[static_cast<size_t>(row)]);
    parent->children.erase(parent->children.begin() + row);
    parent->children.insert(parent->children.begin() + newPosition, std::move(moved));
    endMoveRows();
}

void ViewerModel::elementChanged(Node *node, const ObjectPtr &element)
{
    if (node == m_root.get())
        return;
    node->element = element;
    emit dataChanged(indexOf(node, 0), indexOf(node, columnCount() - 1));
}

void ViewerModel::childrenChanged(Node *node)
{
    if (node == m_root.get())
        return;
    emit dataChanged(indexOf(node, 0), indexOf(node, 0));
}

std::vector<ViewerModel::Node *> ViewerModel::findNodes(
    const std::function<bool(const Node &)> &predicate) const
{
    std::vector<Node *> found;
    std::vector<Node *> pending;
    for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        Node *node = pending.back();
        pending.pop_back();
        if (predicate(*node))
            found.push_back(node);
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(it->get());
    }
    return found;
}

void ViewerModel::insertColumn(int column, const std::function<void()> &change)
{
    // The model always has one column; the first viewer column takes it over.
    if (column == 0) {
        change();
        emit headerDataChanged(Qt::Horizontal, 0, 0);
        return;
    }
    beginInsertColumns({}, column, column);
    change();
    endInsertColumns();
}

} // namespace quillmere::platform
