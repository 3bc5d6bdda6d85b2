#pragma once

#include "platform/ui/viewers/ElementList.h"

#include <QAbstractItemModel>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quillmere::platform {

class StructuredViewer;

// The Qt item model behind a structured viewer: a tree of nodes, each holding
// one element, already filtered and sorted by the viewer, so that a row's index
// is the displayed order. Flat viewers use the top level only. Children of a
// node are asked of the viewer when the node is first expanded (fetchMore) or
// when the viewer needs them. Texts, images, check states and edit flags are
// asked of the viewer each time they are shown.
//
// Every node is indexed by its element's hash code and by the element's
// address, so that the nodes of an element are found without walking the tree,
// also when the element's hashed fields changed in place since it was shown.
class ViewerModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // A node owns its children. They are held as plain pointers so that
    // inserting or removing one row in a long list only shifts pointers.
    struct Node
    {
        Node() = default;
        Node(const Node &) = delete;
        Node &operator=(const Node &) = delete;
        ~Node() { clearChildren(); }
        void clearChildren();

        ObjectPtr element;
        Node *parent = nullptr;
        std::vector<Node *> children;
        bool populated = false;
        mutable int rowHint = 0;
        // The element's hash code when it was indexed.
        std::size_t hash = 0;

        int row() const;
        int depth() const;
    };

    explicit ViewerModel(StructuredViewer &viewer, QObject *parent = nullptr);
    ~ViewerModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    Node *root() const { return m_root.get(); }
    Node *nodeAt(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node, int column = 0) const;
    ObjectPtr elementAt(const QModelIndex &index) const;

    // Replaces the whole tree with new top-level elements (one model reset).
    void resetTop(const ElementList &elements);
    // Gives an unpopulated node its children, asked of the viewer.
    void populate(Node *node);
    // Replaces a populated node's children by a new list.
    void replaceChildren(Node *node, const ElementList &elements);
    void insertChild(Node *parent, int position, const ObjectPtr &element);
    void removeNode(Node *node);
    void moveNode(Node *node, int newPosition);
    void elementChanged(Node *node, const ObjectPtr &element);
    // The expander of an unpopulated node may have changed.
    void childrenChanged(Node *node);

    // The nodes that show the given element itself; when none does, the nodes
    // whose element equals it (a copy that replaced it). Parents come before
    // children. Showing the element itself wins, so that equal siblings (new
    // records that have no identity yet) stay apart.
    std::vector<Node *> nodesOf(const ObjectPtr &element) const;

    // Every populated node (depth first, parents before children) for which
    // the predicate holds; the root is never visited.
    std::vector<Node *> findNodes(const std::function<bool(const Node &)> &predicate) const;

    // Runs the change that adds a column at the given position.
    void insertColumn(int column, const std::function<void()> &change);

private:
    std::unique_ptr<Node> makeNode(Node *parent, const ObjectPtr &element);
    void indexNode(Node *node);
    // Takes the node and everything below it out of the index.
    void forgetSubtree(Node *node);
    void forgetChildren(Node *node);
    void unindexNode(Node *node);

    StructuredViewer &m_viewer;
    std::unordered_map<std::size_t, std::vector<Node *>> m_byHash;
    std::unordered_map<const Object *, std::vector<Node *>> m_byAddress;
    std::unique_ptr<Node> m_root;
};

} // namespace quillmere::platform
