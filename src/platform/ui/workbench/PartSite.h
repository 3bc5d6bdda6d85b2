#pragma once

#include "platform/ui/workbench/CommandService.h"
#include "platform/ui/workbench/ListenerList.h"
#include "platform/ui/workbench/SelectionProviderPointer.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace quillmere::platform {

class AbstractHandler;
class ISelectionProvider;
class SourceProviderService;
class StatusLine;
class WorkbenchPage;
class WorkbenchPart;
class WorkbenchWindow;

// What the page gives a part: its place in the window and the services it may
// use. The page owns the site; it lives as long as the part is open.
class PartSite
{
public:
    PartSite(QString id, WorkbenchPage *page, WorkbenchPart *part);
    ~PartSite();
    PartSite(const PartSite &) = delete;
    PartSite &operator=(const PartSite &) = delete;

    const QString &getId() const { return m_id; }
    WorkbenchPage *getPage() const { return m_page; }
    WorkbenchWindow *getWorkbenchWindow() const;
    // The window widget, as the parent of dialogs the part opens.
    QWidget *getShell() const;
    WorkbenchPart *getPart() const { return m_part; }

    // The provider whose selection becomes the window's while the part is active.
    // The site does not own it: a provider destroyed before the part (a viewer
    // that went with its control) reads as none. Null clears it.
    void setSelectionProvider(ISelectionProvider *provider);
    ISelectionProvider *getSelectionProvider() const { return m_selectionProvider.get(); }

    // Gives control a context menu filled from the contribution table at
    // "popup:<menuId>"; the menu's commands see the provider's selection as the
    // current one, because the part is active while its menu is open.
    void registerContextMenu(const QString &menuId, QWidget *control);
    // The context menu as it would open now (also what a test looks at).
    std::unique_ptr<QMenu> createContextMenu(const QString &menuId) const;

    // A handler that serves the command while this part is active, retargeting
    // a standard action such as copy or save to this part. Deactivated when
    // the part closes.
    void activateHandler(const QString &commandId, std::shared_ptr<AbstractHandler> handler,
        Expression enabledWhen = {});

    // Withdraws the part's handlers; the page calls it when the part closes.
    void deactivate() { m_handlerActivations.clear(); }

    // Runs a command in the window with the part's current context, as its
    // menu entries do; false when nothing ran.
    bool executeCommand(const QString &commandId, const QHash<QString, QString> &parameters = {});

    StatusLine *getStatusLine() const;
    SourceProviderService *getSourceProviderService() const;

private:
    QString m_id;
    WorkbenchPage *m_page;
    WorkbenchPart *m_part;
    SelectionProviderPointer m_selectionProvider;
    std::vector<ListenerRegistration> m_handlerActivations;
};

} // namespace quillmere::platform
