/*
 * Shows a tree of model nodes and keeps it in step with the running program's registry.
 * createPartControl() loads the tree through the subclass, sets up the viewer and then subscribes
 * to events. From there, change events go to the subclass's applyChange(), a reload event replaces
 * the whole tree, and selecting or opening a node leads to showStatus() or openSelection(). These
 * handlers run inside guarded(), and dispose() ends what createPartControl() subscribed and
 * registered.
 */
#include "workbench/RecordTreeView.h"

#include "core/AppActivator.h"
#include "core/RecordRegistry.h"
#include "model/AppConstants.h"
#include "model/ModelNode.h"
#include "platform/base/AdapterFactory.h"
#include "platform/base/AdapterManager.h"
#include "platform/base/Logger.h"
#include "platform/ui/viewers/BaseWorkbenchContentProvider.h"
#include "platform/ui/viewers/IWorkbenchAdapter.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/viewers/WorkbenchLabelProvider.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/StatusLine.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchWindow.h"
#include "workbench/NodeWorkbenchAdapter.h"

#include <QLayout>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

namespace quillmere {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.RecordTreeView");
    return logger;
}

} // namespace

RecordTreeView::RecordTreeView(
    QString treeName, std::shared_ptr<platform::AdapterFactory> adapterFactory)
    : m_treeName(std::move(treeName))
    , m_adapterFactory(std::move(adapterFactory))
{ }

RecordTreeView::~RecordTreeView()
{
    dispose();
}

// Asked anew for each load, since the activator may hold another registry after a reload. Null
// when there is no activator.
std::shared_ptr<RecordRegistry> RecordTreeView::currentRegistry()
{
    const AppActivator *activator = AppActivator::getDefault();
    return activator ? activator->getRecordRegistry() : nullptr;
}

// Runs the work at once, so callers may capture locals and event references. Nothing thrown gets
// out, which matters because Qt does not support exceptions leaving a slot. The text in what
// begins the logged sentence, as in "Reloading failed in" followed by the tree's name.
void RecordTreeView::guarded(const char *what, const std::function<void()> &work) const
{
    try {
        work();
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(
            log(), what << " failed in " << m_treeName.toStdString() << ": " << error.what());
    } catch (...) {
        LOG4CXX_ERROR(log(), what << " failed in " << m_treeName.toStdString());
    }
}

void RecordTreeView::createPartControl(QWidget *parent)
{
    // This call is not guarded: if loading throws, the error reaches the caller before a viewer is
    // created or anything is registered.
    const auto root = loadTree(currentRegistry());

    m_viewer = new platform::TreeViewer(parent, QAbstractItemView::ExtendedSelection);
    QTreeView *tree = m_viewer->getTree();
    tree->setObjectName(m_treeName);
    tree->setFrameShape(QFrame::StyledPanel);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (!parent->layout())
        new QVBoxLayout(parent);
    parent->layout()->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(tree);

    // The factory goes in before the input is set, so the adapters of the nodes can be found as
    // soon as the viewer asks for them. The flag lets dispose() undo exactly one registration.
    if (m_adapterFactory) {
        platform::AdapterManager::global().registerAdapters<ModelNode>(m_adapterFactory);
        m_adapterFactoryRegistered = true;
    }
    m_viewer->setLabelProvider(std::make_shared<platform::WorkbenchLabelProvider>());
    m_viewer->setContentProvider(std::make_shared<platform::BaseWorkbenchContentProvider>());
    m_viewer->setInput(root);
    m_viewer->setComparator(createSorter());

    m_selectionListener
        = m_viewer->addSelectionChangedListener([this](const platform::SelectionChangedEvent &) {
              guarded("Showing the selection", [this] { showStatus(); });
          });
    connect(m_viewer, &platform::StructuredViewer::open, this,
        [this] { guarded("Opening the selection", [this] { openSelection(); }); });

    getSite()->registerContextMenu(getSite()->getId(), tree);
    getSite()->setSelectionProvider(m_viewer);

    // Subscribing comes last, so no change event is handled before the tree and its viewer exist.
    // Without an activator the view still works for selecting and opening, but stays as first
    // loaded.
    AppActivator *activator = AppActivator::getDefault();
    if (!activator) {
        LOG4CXX_WARN(log(), "No activator: " << m_treeName.toStdString() << " follows no changes");
        return;
    }
    platform::EventAdmin &events = activator->getEventAdmin();
    // The subclass adds to the same vector, so dispose() ends its subscriptions together with
    // these.
    subscribeMore(events, m_subscriptions);
    for (const QString &topic : changeTopics())
        m_subscriptions.push_back(events.subscribe(topic, [this](const platform::Event &event) {
            guarded("Applying a record change", [this, &event] {
                const QString action
                    = event.properties.value(QLatin1String(RecordRegistry::PROPERTY_ACTION))
                          .toString();
                const auto record
                    = event.properties.value(QLatin1String(RecordRegistry::PROPERTY_RECORD))
                          .value<platform::ObjectPtr>();
                // An event without the record property hands over a null record, and one without
                // the action an empty text, so applyChange() must cope with both.
                applyChange(action, record);
            });
        }));
    m_subscriptions.push_back(events.subscribe(QLatin1String(AppConstants::TOPIC_MODEL_RELOAD),
        [this](const platform::Event &) { guarded("Reloading", [this] { reload(); }); }));
}

// The old registry has to be fetched before loadTree(), which moves the tree to the new one. The
// local is not read again; it only holds a reference until the function returns, after setInput().
void RecordTreeView::reload()
{
    // The old nodes may read the old registry until the viewer drops them.
    const auto previous = treeRegistry();
    const auto root = loadTree(currentRegistry());
    if (m_viewer)
        m_viewer->setInput(root);
}

void RecordTreeView::setFocus()
{
    if (m_viewer)
        m_viewer->getControl()->setFocus();
}

// May run more than once, as the destructor calls it again: the containers are then empty and the
// flag is false. In the destructor the subclass part is already gone, so no handler that calls its
// overrides may remain subscribed.
void RecordTreeView::dispose()
{
    m_subscriptions.clear();
    m_selectionListener = {};
    if (m_adapterFactoryRegistered) {
        platform::AdapterManager::global().unregisterAdapters(m_adapterFactory);
        m_adapterFactoryRegistered = false;
    }
}

// Leaves text and image untouched when it returns false.
bool RecordTreeView::statusFor(
    const platform::ObjectPtr &element, QString &text, QIcon &image) const
{
    const auto *node = dynamic_cast<const ModelNode *>(element.get());
    if (!node || !showsInStatusLine(*node))
        return false;
    // The path from below the root down to the node.
    QStringList path;
    for (auto current = std::dynamic_pointer_cast<const ModelNode>(element); current;
         current = current->getParent()) {
        // The root has no parent and is left out of the path, unless it is the node asked about.
        // For a root holding A, which holds B, node B gives "A/B" and the root itself gives its
        // own label.
        if (!current->getParent() && current.get() != node)
            break;
        path.prepend(NodeWorkbenchAdapter::labelOf(*current));
    }
    text = path.join(QLatin1Char('/'));
    const auto adapter = platform::IWorkbenchAdapter::of(element);
    image = adapter ? adapter->getImage(element) : QIcon();
    return true;
}

void RecordTreeView::showStatus()
{
    platform::StatusLine *statusLine = getSite() ? getSite()->getStatusLine() : nullptr;
    if (!statusLine || !m_viewer)
        return;
    const platform::ElementList selected = m_viewer->getSelectedElements();
    if (selected.empty()) {
        statusLine->setMessage(AppConstants::translated(AppConstants::STATUS_NO_SELECTION));
        return;
    }
    QString text;
    QIcon image;
    // With several nodes selected the first one counts. A node the subclass does not show leaves
    // the previous message standing.
    if (statusFor(selected.front(), text, image))
        statusLine->setMessage(image, text);
}

void RecordTreeView::openSelection()
{
    if (!m_viewer)
        return;
    const platform::ElementList selected = m_viewer->getSelectedElements();
    if (selected.empty())
        return;
    const auto *node = dynamic_cast<const ModelNode *>(selected.front().get());
    if (!node || !opens(*node))
        return;
    platform::WorkbenchPage *page = getSite()->getPage();
    // The view is made the active part before the command runs; the command is given only its id,
    // not the node.
    page->activate(this);
    page->getWorkbenchWindow()->executeCommand(QLatin1String(AppConstants::COMMAND_EDIT_SELECTION));
}

} // namespace quillmere
