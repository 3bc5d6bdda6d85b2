#pragma once

#include "platform/base/EventAdmin.h"
#include "platform/base/Object.h"
#include "platform/ui/viewers/TreeViewer.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/ViewPart.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quillmere {

namespace platform {
class AdapterFactory;
class ViewerComparator;
} // namespace platform

class ModelNode;
class RecordRegistry;

// The frame of the record tree views: a multi-selection tree of nodes shown
// through their workbench adapters, kept in step with the registry's change
// events and rebuilt from the new registry on a reload. A selected node is
// named in the status line; a double click (or Enter) on a record node runs
// the open command. Subclasses give the tree, its sorter, the topics they
// follow and the nodes that the status line and the open command serve.
//
// Event handlers run on the UI thread as the registry sends; a failing one is
// logged and leaves the view usable. Subscriptions end in dispose(), so a
// closed view hears nothing.
class RecordTreeView : public platform::ViewPart
{
    Q_OBJECT

public:
    ~RecordTreeView() override;

    void createPartControl(QWidget *parent) override;
    void setFocus() override;
    void dispose() override;

    platform::TreeViewer *getViewer() const { return m_viewer; }
    // The factory the view registers while open; null when it has none.
    const std::shared_ptr<platform::AdapterFactory> &getAdapterFactory() const
    {
        return m_adapterFactory;
    }

    // What the status line shows for a selection's first element; false for
    // an element the view leaves the status line alone for.
    bool statusFor(const platform::ObjectPtr &element, QString &text, QIcon &image) const;

    // The registry of the running program, or null.
    static std::shared_ptr<RecordRegistry> currentRegistry();

protected:
    RecordTreeView(QString treeName, std::shared_ptr<platform::AdapterFactory> adapterFactory);

    // Builds (or rebuilds) the tree from the registry and returns its root.
    virtual std::shared_ptr<ModelNode> loadTree(std::shared_ptr<RecordRegistry> registry) = 0;
    // The registry the tree holds, kept alive across a reload until the
    // viewer has let go of the old nodes.
    virtual std::shared_ptr<RecordRegistry> treeRegistry() const = 0;
    virtual std::shared_ptr<platform::ViewerComparator> createSorter() const = 0;
    virtual QStringList changeTopics() const = 0;
    virtual void applyChange(const QString &action, const platform::ObjectPtr &record) = 0;
    // Further subscriptions of a view, ended first at disposal.
    virtual void subscribeMore(
        platform::EventAdmin &events, std::vector<platform::EventSubscription> &subscriptions)
    {
        (void)events;
        (void)subscriptions;
    }
    virtual bool showsInStatusLine(const ModelNode &node) const = 0;
    virtual bool opens(const ModelNode &node) const = 0;

    // Runs an event's work, logging what fails.
    void guarded(const char *what, const std::function<void()> &work) const;

private:
    void reload();
    void showStatus();
    void openSelection();

    QString m_treeName;
    std::shared_ptr<platform::AdapterFactory> m_adapterFactory;
    bool m_adapterFactoryRegistered = false;
    QPointer<platform::TreeViewer> m_viewer;
    // In the order they end: the view's own, then change, then reload.
    std::vector<platform::EventSubscription> m_subscriptions;
    platform::ListenerRegistration m_selectionListener;
};

} // namespace quillmere
