#pragma once

#include "platform/ui/viewers/StructuredViewer.h"

#include <QAbstractItemView>

class QTreeView;

namespace quillmere::platform {

// A viewer over a tree, fed by an ITreeContentProvider. Children are asked for
// when a node is first expanded or revealed; refresh keeps the expanded nodes
// (matched by equals). The viewer belongs to its tree.
class TreeViewer : public StructuredViewer
{
    Q_OBJECT

public:
    static constexpr int ALL_LEVELS = -1;

    explicit TreeViewer(QWidget *parent,
        QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection);

    QWidget *getControl() const override;
    QTreeView *getTree() const { return m_tree; }

    // Adds elements under each shown node of the parent element (the input for
    // the top level). A parent whose children were not read yet reads them
    // when it is expanded.
    void add(const ObjectPtr &parentElement, const ObjectPtr &element);
    void add(const ObjectPtr &parentElement, const ElementList &elements);

    // Level 1 shows the top-level elements, 2 expands them, and so on.
    void expandToLevel(int level);
    void expandToLevel(const ObjectPtr &element, int level);
    void setExpandedState(const ObjectPtr &element, bool expanded);
    bool getExpandedState(const ObjectPtr &element) const;
    void collapseAll();

    // Expands the element's ancestors and scrolls to it.
    void reveal(const ObjectPtr &element) override;

protected:
    QAbstractItemView *itemView() const override;
    std::vector<ViewerModel::Node *> nodesFor(const ObjectPtr &element) override;
    void selectNodes(const std::vector<ViewerModel::Node *> &nodes, bool reveal) override;
    void saveViewState() override;
    void restoreViewState() override;
    bool mayHaveChildren(const ObjectPtr &element) const override;

private:
    void expandNode(ViewerModel::Node *node);
    void expandAncestors(const ViewerModel::Node *node);
    void expandRecursive(ViewerModel::Node *node, int level);

    QTreeView *m_tree;
    ElementList m_savedExpanded;
};

} // namespace quillmere::platform
