#include "platform/ui/viewers/TreeViewer.h"

#include "platform/ui/viewers/ITreeContentProvider.h"

#include <QTreeView>

#include <algorithm>

namespace quillmere::platform {

namespace {

// Deeper than any tree we show; stops a content provider whose parents loop.
constexpr int MAX_DEPTH = 1000;

} // namespace

TreeViewer::TreeViewer(QWidget *parent, QAbstractItemView::SelectionMode mode)
    : StructuredViewer(nullptr)
    , m_tree(new QTreeView(parent))
{
    setParent(m_tree);
    m_tree->setSelectionMode(mode);
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    attachItemView(m_tree);
    // Double click opens elements in a tree; cells are edited with F2 or a click.
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

QWidget *TreeViewer::getControl() const
{
    return m_tree;
}

QAbstractItemView *TreeViewer::itemView() const
{
    return m_tree;
}

void TreeViewer::add(const ObjectPtr &parentElement, const ObjectPtr &element)
{
    addElements(parentElement, ElementList { element });
}

void TreeViewer::add(const ObjectPtr &parentElement, const ElementList &elements)
{
    addElements(parentElement, elements);
}

void TreeViewer::expandNode(ViewerModel::Node *node)
{
    if (!node || node == getModel()->root())
        return;
    getModel()->populate(node);
    m_tree->expand(getModel()->indexOf(node));
}

void TreeViewer::expandAncestors(const ViewerModel::Node *node)
{
    std::vector<ViewerModel::Node *> ancestors;
    for (ViewerModel::Node *up = node->parent; up && up != getModel()->root(); up = up->parent)
        ancestors.push_back(up);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        expandNode(*it);
}

void TreeViewer::expandRecursive(ViewerModel::Node *node, int level)
{
    if (level != ALL_LEVELS && level <= 0)
        return;
    if (node->depth() > MAX_DEPTH)
        return;
    expandNode(node);
    const int next = level == ALL_LEVELS ? ALL_LEVELS : level - 1;
    for (ViewerModel::Node *child : node->children)
        expandRecursive(child, next);
}

void TreeViewer::expandToLevel(int level)
{
    expandRecursive(getModel()->root(), level);
}

void TreeViewer::expandToLevel(const ObjectPtr &element, int level)
{
    if (!element || isInput(element)) {
        expandToLevel(level);
        return;
    }
    for (ViewerModel::Node *node : nodesFor(element)) {
        expandAncestors(node);
        expandRecursive(node, level);
    }
}

void TreeViewer::setExpandedState(const ObjectPtr &element, bool expanded)
{
    for (ViewerModel::Node *node : nodesFor(element)) {
        if (expanded) {
            expandAncestors(node);
            expandNode(node);
        } else {
            m_tree->collapse(getModel()->indexOf(node));
        }
    }
}

bool TreeViewer::getExpandedState(const ObjectPtr &element) const
{
    const auto nodes = findNodes(element);
    return !nodes.empty() && m_tree->isExpanded(getModel()->indexOf(nodes.front()));
}

void TreeViewer::collapseAll()
{
    m_tree->collapseAll();
}

void TreeViewer::reveal(const ObjectPtr &element)
{
    const auto nodes = nodesFor(element);
    if (nodes.empty())
        return;
    expandAncestors(nodes.front());
    m_tree->scrollTo(getModel()->indexOf(nodes.front()));
}

std::vector<ViewerModel::Node *> TreeViewer::nodesFor(const ObjectPtr &element)
{
    auto nodes = findNodes(element);
    if (!nodes.empty() || !element)
        return nodes;
    // Not read yet: follow the element's parents up to the top, then read the
    // children down that path.
    const auto *tree = dynamic_cast<const ITreeContentProvider *>(getContentProvider().get());
    if (!tree)
        return nodes;
    ElementList path { element };
    for (ObjectPtr parent = tree->getParent(element); parent && !isInput(parent);
         parent = tree->getParent(parent)) {
        if (static_cast<int>(path.size()) > MAX_DEPTH)
            return nodes;
        path.push_back(parent);
    }
    ViewerModel::Node *node = getModel()->root();
    for (auto it = path.rbegin(); it != path.rend() && node; ++it) {
        getModel()->populate(node);
        const auto candidates = getModel()->nodesOf(*it);
        const auto found = std::find_if(candidates.begin(), candidates.end(),
            [&](const ViewerModel::Node *candidate) { return candidate->parent == node; });
        node = found == candidates.end() ? nullptr : *found;
    }
    if (node)
        nodes.push_back(node);
    return nodes;
}

void TreeViewer::selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal)
{
    for (const ViewerModel::Node *node : nodes)
        expandAncestors(node);
    StructuredViewer::selectNodes(nodes, reveal);
}

void TreeViewer::saveViewState()
{
    m_savedExpanded.clear();
    for (ViewerModel::Node *node : getModel()->findNodes([](const ViewerModel::Node &node) {
             return node.populated && !node.children.empty();
         })) {
        if (m_tree->isExpanded(getModel()->indexOf(node)))
            m_savedExpanded.push_back(node->element);
    }
}

void TreeViewer::restoreViewState()
{
    if (m_savedExpanded.empty())
        return;
    std::vector<ViewerModel::Node *> pending;
    for (ViewerModel::Node *child : getModel()->root()->children)
        pending.push_back(child);
    while (!pending.empty()) {
        ViewerModel::Node *node = pending.back();
        pending.pop_back();
        const bool wasExpanded = std::any_of(m_savedExpanded.begin(), m_savedExpanded.end(),
            [&](const ObjectPtr &element) { return Object::equal(element, node->element); });
        if (!wasExpanded)
            continue;
        expandNode(node);
        for (ViewerModel::Node *child : node->children)
            pending.push_back(child);
    }
    m_savedExpanded.clear();
}

bool TreeViewer::mayHaveChildren(const ObjectPtr &element) const
{
    const auto *tree = dynamic_cast<const ITreeContentProvider *>(getContentProvider().get());
    return tree && tree->hasChildren(element);
}

} // namespace quillmere::platform
