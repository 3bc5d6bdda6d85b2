/*
 * Shows a tree of preference nodes beside a stack of pages, and creates each page only when its
 * node is first chosen. The constructor flattens the node tree into entries that tie a path, a
 * node and a tree item together; selection, lookup by path and the buttons all work by scanning
 * those entries. A change of the tree's current item leads to showItem, which builds the page if
 * needed and makes it current. OK and Cancel visit only the pages that have been built.
 */
#include "platform/ui/workbench/PreferenceDialog.h"

#include "platform/base/PreferenceStore.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/PreferenceManager.h"
#include "platform/ui/workbench/PreferencePage.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quillmere::platform {

// The node is borrowed from the manager, so the manager and its nodes must outlive the dialog. The
// page stays null until the entry is first shown.
struct PreferenceDialog::Entry
{
    QString path;
    const PreferenceNode *node;
    QTreeWidgetItem *item;
    std::unique_ptr<PreferencePage> page;
};

PreferenceDialog::PreferenceDialog(
    QWidget *parent, const PreferenceManager &manager, PreferenceStore *store)
    : QDialog(parent)
    , m_store(store)
    , m_tree(new QTreeWidget(this))
    , m_stack(new QStackedWidget(this))
{
    setWindowTitle(tr("Preferences"));
    resize(720, 480);
    m_tree->setHeaderHidden(true);
    m_tree->setObjectName(QStringLiteral("preferenceTree"));
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_stack);
    splitter->setStretchFactor(1, 1);
    // The page names are short: the page gets the room, not the tree.
    splitter->setSizes({ 160, 560 });

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
        [this] { SafeRunner::run("preferences ok", [this] { okPressed(); }); });
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
        [this] { SafeRunner::run("preferences cancel", [this] { cancelPressed(); }); });
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
        [this] { SafeRunner::run("preferences defaults", [this] { performDefaults(); }); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    for (const auto &node : manager.getRoot().getSubNodes())
        addNodes(*node, nullptr, QString());
    m_tree->expandAll();
    // Connected before the first item is selected below, so that selection already creates and
    // shows the first page.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        SafeRunner::run("preference page", [&] { showItem(item); });
    });
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
}

// Defined here because destroying the entries needs the complete Entry type, which the header only
// declares.
PreferenceDialog::~PreferenceDialog() = default;

void PreferenceDialog::addNodes(
    const PreferenceNode &node, QTreeWidgetItem *parentItem, const QString &parentPath)
{
    auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_tree);
    item->setText(0, node.getLabel());
    // A top-level node "a" gets the path "a", and its child "b" gets "a/b", the form selectPage
    // compares against.
    const QString path
        = parentPath.isEmpty() ? node.getId() : parentPath + QLatin1Char('/') + node.getId();
    m_entries.push_back(std::make_unique<Entry>(Entry { path, &node, item, nullptr }));
    for (const auto &child : node.getSubNodes())
        addNodes(*child, item, path);
}

void PreferenceDialog::showItem(QTreeWidgetItem *item)
{
    for (const auto &entry : m_entries) {
        if (entry->item != item)
            continue;
        if (!entry->page) {
            entry->page = entry->node->createPage();
            if (!entry->page)
                return;
            // Store and title are filled in before createControl, so the page can use them while
            // building its widgets. A page that brings its own store or title keeps it.
            if (!entry->page->getPreferenceStore())
                entry->page->setPreferenceStore(m_store);
            if (entry->page->getTitle().isEmpty())
                entry->page->setTitle(entry->node->getLabel());
            auto *holder = new QWidget(m_stack);
            auto *layout = new QVBoxLayout(holder);
            // The title is escaped because the label is given rich text; a "<" in it would
            // otherwise be read as markup.
            auto *title = new QLabel(
                QStringLiteral("<b>%1</b>").arg(entry->page->getTitle().toHtmlEscaped()), holder);
            layout->addWidget(title);
            entry->page->createControl(holder);
            layout->addWidget(entry->page->getControl(), 1);
            m_stack->addWidget(holder);
        }
        // The stack holds the holder widget, not the page's control. Adding the control to the
        // holder's layout made the holder its parent, so the parent is what the stack must show.
        m_stack->setCurrentWidget(entry->page->getControl()->parentWidget());
        m_current = entry->page.get();
        return;
    }
}

bool PreferenceDialog::selectPage(const QString &path)
{
    for (const auto &entry : m_entries) {
        if (entry->path == path) {
            m_tree->setCurrentItem(entry->item);
            // The tree signals only a change of item, so this direct call covers an item that was
            // already current. If the page was just shown by the signal, the second call finds it
            // built and only selects it again.
            showItem(entry->item);
            return true;
        }
    }
    return false;
}

bool PreferenceDialog::okPressed()
{
    for (const auto &entry : m_entries) {
        // Pages never opened have nothing to store and are skipped. The first refusal stops the
        // loop and brings that page forward; pages before it have already run performOk and will
        // run it again at the next OK.
        if (entry->page && !entry->page->performOk()) {
            m_tree->setCurrentItem(entry->item);
            return false;
        }
    }
    // Written once, after every page has agreed. A failed write is reported, but the dialog still
    // closes as accepted.
    if (m_store && !m_store->sync()) {
        DialogService::instance().openError(this, tr("Preferences"),
            tr("The preferences could not be saved to %1.").arg(m_store->fileName()));
    }
    accept();
    return true;
}

void PreferenceDialog::cancelPressed()
{
    for (const auto &entry : m_entries) {
        if (entry->page)
            entry->page->performCancel();
    }
    reject();
}

void PreferenceDialog::performDefaults()
{
    // Only the page on show is reset, not the others.
    if (m_current)
        m_current->performDefaults();
}

} // namespace quillmere::platform
