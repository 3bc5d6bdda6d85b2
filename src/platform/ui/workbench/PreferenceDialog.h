#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillmere::platform {

class PreferenceManager;
class PreferenceNode;
class PreferencePage;
class PreferenceStore;

// The preference dialog: the manager's nodes in a tree on the left, the chosen
// page on the right. Pages are created when first shown; OK lets every created
// page store its values (a page that refuses keeps the dialog open) and writes
// the store; Cancel stores nothing.
class PreferenceDialog : public QDialog
{
    Q_OBJECT

public:
    // Pages without a store of their own get `store`.
    PreferenceDialog(QWidget *parent, const PreferenceManager &manager, PreferenceStore *store);
    ~PreferenceDialog() override;

    // Shows the page at path ('/'-joined ids); false when there is none.
    bool selectPage(const QString &path);
    PreferencePage *getCurrentPage() const { return m_current; }
    QTreeWidget *getTree() const { return m_tree; }

    bool okPressed();
    void cancelPressed();
    void performDefaults();

private:
    struct Entry;

    void addNodes(
        const PreferenceNode &node, QTreeWidgetItem *parentItem, const QString &parentPath);
    void showItem(QTreeWidgetItem *item);

    PreferenceStore *m_store;
    QTreeWidget *m_tree;
    QStackedWidget *m_stack;
    std::vector<std::unique_ptr<Entry>> m_entries;
    PreferencePage *m_current = nullptr;
};

} // namespace quillmere::platform
