/*
 * Connects one part to its page, window and workbench. Most calls are forwarded: the window is
 * reached through the page, and the workbench services through the window. The site itself keeps
 * only the part's selection provider and its handler registrations. A provider set here reaches
 * the window's selection service at once only if the part is already active.
 */
#include "platform/ui/workbench/PartSite.h"

#include "platform/ui/workbench/AbstractHandler.h"
#include "platform/ui/workbench/SelectionService.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchPage.h"
#include "platform/ui/workbench/WorkbenchPart.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace quillmere::platform {

PartSite::PartSite(QString id, WorkbenchPage *page, WorkbenchPart *part)
    : m_id(std::move(id))
    , m_page(page)
    , m_part(part)
{ }

PartSite::~PartSite() = default;

WorkbenchWindow *PartSite::getWorkbenchWindow() const
{
    return m_page->getWorkbenchWindow();
}

QWidget *PartSite::getShell() const
{
    return getWorkbenchWindow();
}

void PartSite::setSelectionProvider(ISelectionProvider *provider)
{
    m_selectionProvider = provider;
    if (m_page->getActivePart() == m_part)
        getWorkbenchWindow()->getSelectionService().setActivePart(m_part, provider);
}

bool PartSite::executeCommand(const QString &commandId, const QHash<QString, QString> &parameters)
{
    return getWorkbenchWindow()->executeCommand(commandId, parameters);
}

void PartSite::registerContextMenu(const QString &menuId, QWidget *control)
{
    if (!control)
        return;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu request can arrive after the part or page has gone, so both are watched and checked
    // before anything touches this site. Using the control as the connection's context ends the
    // connection when the control is destroyed.
    QPointer<WorkbenchPage> page(m_page);
    // The site goes with its part, so the part's presence vouches for it.
    QPointer<WorkbenchPart> part(m_part);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
        [this, page, part, menuId, control](const QPoint &position) {
            if (!page || !part || !page->siteOf(part))
                return;
            SafeRunner::run("context menu", [&] {
                // Activation comes first because the menu's entries are evaluated in the window's
                // current context, which must already be this part's.
                page->activate(part);
                std::unique_ptr<QMenu> menu = createContextMenu(menuId);
                // A menu id with nothing to show opens no empty popup.
                if (!menu->isEmpty())
                    menu->exec(control->mapToGlobal(position));
            });
        });
}

std::unique_ptr<QMenu> PartSite::createContextMenu(const QString &menuId) const
{
    return getWorkbenchWindow()->createContributedMenu(QStringLiteral("popup:") + menuId);
}

void PartSite::activateHandler(
    const QString &commandId, std::shared_ptr<AbstractHandler> handler, Expression enabledWhen)
{
    // The registration must be kept, since dropping it withdraws the handler at once. Passing the
    // part ties the handler to that part being active.
    m_handlerActivations.push_back(
        getWorkbenchWindow()->getWorkbench()->getCommandService().activateHandler(
            commandId, std::move(handler), std::move(enabledWhen), m_part));
}

StatusLine *PartSite::getStatusLine() const
{
    return getWorkbenchWindow()->getStatusLine();
}

SourceProviderService *PartSite::getSourceProviderService() const
{
    return &getWorkbenchWindow()->getWorkbench()->getSourceProviderService();
}

} // namespace quillmere::platform
