#include "platform/ui/workbench/WorkbenchPage.h"

#include "platform/base/Logger.h"
#include "platform/ui/dialogs/DialogService.h"
#include "platform/ui/workbench/DockPlacement.h"
#include "platform/ui/workbench/EditorArea.h"
#include "platform/ui/workbench/EditorPart.h"
#include "platform/ui/workbench/EditorRegistry.h"
#include "platform/ui/workbench/IPerspectiveFactory.h"
#include "platform/ui/workbench/PartInitException.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/PerspectiveRegistry.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/SelectionService.h"
#include "platform/ui/workbench/ViewDock.h"
#include "platform/ui/workbench/ViewPart.h"
#include "platform/ui/workbench/ViewRegistry.h"
#include "platform/ui/workbench/Workbench.h"
#include "platform/ui/workbench/WorkbenchWindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmere::platform {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = logger("quillmere.platform.WorkbenchPage");
    return instance;
}

QWidget *newContainer(QWidget *parent)
{
    auto *container = new QWidget(parent);
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    return container;
}

} // namespace

struct WorkbenchPage::ViewEntry
{
    QString id;
    ViewPart *part;
    QPointer<QDockWidget> dock;
};

struct WorkbenchPage::EditorEntry
{
    QString editorId;
    EditorPart *part;
    QPointer<QWidget> container;
};

// The window owns its page through a unique_ptr, so the page has no Qt parent:
// it is destroyed once, while the window's services still exist.
WorkbenchPage::WorkbenchPage(WorkbenchWindow *window)
    : m_window(window)
    , m_editorArea(new EditorArea(window))
{
    connect(m_editorArea, &EditorArea::closeRequested, this, [this](QWidget *container) {
        if (EditorPart *editor = editorIn(container))
            SafeRunner::run("close editor", [&] { closeEditor(editor, true); });
    });
    connect(m_editorArea, &EditorArea::editorChosen, this, [this](QWidget *container) {
        if (EditorPart *editor = editorIn(container))
            SafeRunner::run("activate editor", [&] { activate(editor); });
    });
}

WorkbenchPage::~WorkbenchPage()
{
    closeAll();
}

// --- views ---------------------------------------------------------------------------------------

ViewPart *WorkbenchPage::showView(const QString &viewId)
{
    ViewPart *view = findView(viewId);
    if (!view)
        view = createView(viewId, true);
    activate(view);
    return view;
}

ViewPart *WorkbenchPage::createView(const QString &viewId, bool place)
{
    const ViewDescriptor *descriptor = m_window->getWorkbench()->getViewRegistry().find(viewId);
    if (!descriptor || !descriptor->factory)
        throw PartInitException(QStringLiteral("No view is registered as %1").arg(viewId));

    std::unique_ptr<ViewPart> owned = descriptor->factory();
    if (!owned)
        throw PartInitException(QStringLiteral("The view %1 could not be created").arg(viewId));
    ViewPart *view = owned.get();
    view->m_ownedSite = std::make_unique<PartSite>(viewId, this, view);
    view->setPartName(descriptor->name);
    view->setTitleIconName(descriptor->iconName);
    view->init(view->m_ownedSite.get());

    auto *dock = new ViewDock(viewId, descriptor->name, m_window);
    QWidget *container = newContainer(dock);
    dock->setWidget(container);
    view->m_container = container;
    QPointer<ViewPart> closing(view);
    connect(dock, &ViewDock::closeRequested, this, [this, closing] {
        if (closing)
            SafeRunner::run("close view", [&] { hideView(closing); });
    });
    try {
        view->createPartControl(container);
    } catch (...) {
        delete dock;
        throw PartInitException(QStringLiteral("The view %1 could not be built: %2")
                                    .arg(viewId, SafeRunner::currentExceptionText()));
    }
    owned.release()->setParent(this);

    connect(view, &WorkbenchPart::propertyChanged, this, [this, view, dock](int propertyId) {
        if (propertyId == WorkbenchPart::PROP_TITLE && dock)
            dock->setWindowTitle(view->getPartName());
        emit partPropertyChanged(view, propertyId);
    });

    m_views.push_back(std::make_unique<ViewEntry>(ViewEntry { viewId, view, dock }));
    if (place)
        placeView(dock, viewId);
    else
        m_window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->show();
    emit partOpened(view);
    return view;
}

ViewPart *WorkbenchPage::findView(const QString &viewId) const
{
    for (const auto &entry : m_views) {
        if (entry->id == viewId)
            return entry->part;
    }
    return nullptr;
}

std::vector<ViewPart *> WorkbenchPage::getViews() const
{
    std::vector<ViewPart *> views;
    for (const auto &entry : m_views)
        views.push_back(entry->part);
    return views;
}

QDockWidget *WorkbenchPage::getDock(const ViewPart *view) const
{
    for (const auto &entry : m_views) {
        if (entry->part == view)
            return entry->dock;
    }
    return nullptr;
}

void WorkbenchPage::hideView(ViewPart *view)
{
    auto found = std::find_if(
        m_views.begin(), m_views.end(), [view](const auto &entry) { return entry->part == view; });
    if (found == m_views.end())
        return;
    std::unique_ptr<ViewEntry> entry = std::move(*found);
    m_views.erase(found);
    disposePart(view);
    if (entry->dock) {
        m_window->removeDockWidget(entry->dock);
        entry->dock->deleteLater();
    }
    view->deleteLater();
    emit partClosed(view);
    activateAfterClose(view);
}

QStringList WorkbenchPage::openViewIds() const
{
    QStringList ids;
    for (const auto &entry : m_views)
        ids.append(entry->id);
    return ids;
}

// --- editors -------------------------------------------------------------------------------------

EditorPart *WorkbenchPage::openEditor(
    const std::shared_ptr<EditorInput> &input, const QString &editorId, bool activateEditor)
{
    if (!input)
        throw PartInitException(QStringLiteral("An editor needs an input"));
    if (EditorPart *open = findEditor(*input)) {
        if (activateEditor)
            activate(open);
        return open;
    }

    const EditorDescriptor *descriptor
        = m_window->getWorkbench()->getEditorRegistry().find(editorId);
    if (!descriptor || !descriptor->factory)
        throw PartInitException(QStringLiteral("No editor is registered as %1").arg(editorId));
    std::unique_ptr<EditorPart> owned = descriptor->factory();
    if (!owned)
        throw PartInitException(QStringLiteral("The editor %1 could not be created").arg(editorId));
    EditorPart *editor = owned.get();
    editor->m_ownedSite = std::make_unique<PartSite>(editorId, this, editor);
    editor->setTitleIconName(descriptor->iconName);
    editor->init(editor->m_ownedSite.get(), input);

    QWidget *container = newContainer(m_editorArea);
    editor->m_container = container;
    try {
        editor->createPartControl(container);
    } catch (...) {
        delete container;
        throw PartInitException(QStringLiteral("The editor %1 could not be built: %2")
                                    .arg(editorId, SafeRunner::currentExceptionText()));
    }
    owned.release()->setParent(this);

    m_editors.push_back(std::make_unique<EditorEntry>(EditorEntry { editorId, editor, container }));
    connect(editor, &WorkbenchPart::propertyChanged, this, [this, editor](int propertyId) {
        updateEditorTab(editor);
        emit partPropertyChanged(editor, propertyId);
    });
    m_editorArea->addEditor(container, editor->getPartName());
    updateEditorTab(editor);
    emit partOpened(editor);
    if (activateEditor || !m_activeEditor)
        activate(editor);
    return editor;
}

EditorPart *WorkbenchPage::findEditor(const EditorInput &input) const
{
    for (const auto &entry : m_editors) {
        const auto &open = entry->part->getEditorInput();
        if (open && (open.get() == &input || open->equals(&input)))
            return entry->part;
    }
    return nullptr;
}

std::vector<EditorPart *> WorkbenchPage::getEditors() const
{
    std::vector<EditorPart *> editors;
    for (const auto &entry : m_editors)
        editors.push_back(entry->part);
    return editors;
}

std::vector<EditorPart *> WorkbenchPage::getDirtyEditors() const
{
    std::vector<EditorPart *> editors;
    for (const auto &entry : m_editors) {
        if (entry->part->isDirty())
            editors.push_back(entry->part);
    }
    return editors;
}

EditorPart *WorkbenchPage::getActiveEditor() const
{
    return m_activeEditor;
}

int WorkbenchPage::editorIndex(const EditorPart *editor) const
{
    for (std::size_t i = 0; i < m_editors.size(); ++i) {
        if (m_editors[i]->part == editor)
            return static_cast<int>(i);
    }
    return -1;
}

void WorkbenchPage::updateEditorTab(EditorPart *editor)
{
    const int index = editorIndex(editor);
    if (index >= 0) {
        m_editorArea->showTitle(m_editors[static_cast<std::size_t>(index)]->container,
            editor->getPartName(), editor->getTitleToolTip(), editor->isDirty());
    }
}

EditorPart *WorkbenchPage::editorIn(const QWidget *container) const
{
    for (const auto &entry : m_editors) {
        if (entry->container == container)
            return entry->part;
    }
    return nullptr;
}

bool WorkbenchPage::askAndSave(EditorPart *editor, bool &cancelled)
{
    cancelled = false;
    const auto answer
        = DialogService::instance().openQuestionWithCancel(m_window, tr("Save Resource"),
            tr("'%1' has been modified. Save changes?").arg(editor->getPartName()));
    if (answer == DialogService::Answer::Cancel) {
        cancelled = true;
        return false;
    }
    if (answer == DialogService::Answer::No)
        return true;
    SafeRunner::run("save editor", [&] { editor->doSave(); });
    return !editor->isDirty();
}

bool WorkbenchPage::closeEditor(EditorPart *editor, bool save)
{
    if (editorIndex(editor) < 0)
        return true;
    if (save && editor->isSaveOnCloseNeeded()) {
        bool cancelled = false;
        if (!askAndSave(editor, cancelled))
            return false;
    }
    closeEditorNow(editor);
    return true;
}

bool WorkbenchPage::closeAllEditors(bool save)
{
    if (save) {
        for (EditorPart *editor : getEditors()) {
            if (!editor->isSaveOnCloseNeeded())
                continue;
            bool cancelled = false;
            if (!askAndSave(editor, cancelled))
                return false;
        }
    }
    for (EditorPart *editor : getEditors())
        closeEditorNow(editor);
    return true;
}

void WorkbenchPage::closeEditorNow(EditorPart *editor)
{
    const int index = editorIndex(editor);
    if (index < 0)
        return;
    std::unique_ptr<EditorEntry> entry = std::move(m_editors[static_cast<std::size_t>(index)]);
    m_editors.erase(m_editors.begin() + index);
    disposePart(editor);
    if (m_activeEditor == editor)
        m_activeEditor = nullptr;
    if (entry->container) {
        m_editorArea->removeEditor(entry->container);
        entry->container->hide();
        entry->container->deleteLater();
    }
    editor->deleteLater();
    emit partClosed(editor);
    activateAfterClose(editor);
}

bool WorkbenchPage::saveEditor(EditorPart *editor, bool confirm)
{
    if (editorIndex(editor) < 0 || !editor->isDirty())
        return true;
    if (confirm) {
        bool cancelled = false;
        return askAndSave(editor, cancelled);
    }
    SafeRunner::run("save editor", [&] { editor->doSave(); });
    return !editor->isDirty();
}

bool WorkbenchPage::saveAllEditors(bool confirm)
{
    bool allSaved = true;
    for (EditorPart *editor : getDirtyEditors()) {
        if (confirm) {
            bool cancelled = false;
            const bool saved = askAndSave(editor, cancelled);
            if (cancelled)
                return false;
            allSaved = allSaved && saved;
        } else {
            allSaved = saveEditor(editor, false) && allSaved;
        }
    }
    return allSaved;
}

// --- activation ----------------------------------------------------------------------------------

void WorkbenchPage::activate(WorkbenchPart *part)
{
    if (!part || part == m_activePart || m_closing)
        return;
    PartSite *site = siteOf(part);
    if (!site)
        return;
    m_activePart = part;
    if (auto *editor = qobject_cast<EditorPart *>(part)) {
        m_activeEditor = editor;
        const int index = editorIndex(editor);
        m_editorArea->setCurrentEditor(m_editors[static_cast<std::size_t>(index)]->container);
    } else if (QDockWidget *dock = getDock(qobject_cast<ViewPart *>(part))) {
        dock->show();
        dock->raise();
    }
    m_window->getSelectionService().setActivePart(part, site->getSelectionProvider());
    SafeRunner::run("focus part", [part] {
        if (part->getContainer()
            && !part->getContainer()->isAncestorOf(QApplication::focusWidget()))
            part->setFocus();
    });
    emit partActivated(part);
}

void WorkbenchPage::activateAfterClose(WorkbenchPart *closed)
{
    if (m_activePart && m_activePart != closed)
        return;
    m_activePart = nullptr;
    if (m_closing)
        return;
    WorkbenchPart *next = m_activeEditor.data();
    if (!next && !m_editors.empty())
        next = m_editors.back()->part;
    if (!next && !m_views.empty())
        next = m_views.front()->part;
    if (next)
        activate(next);
    else
        emit partActivated(nullptr);
}

WorkbenchPart *WorkbenchPage::partOf(const QWidget *widget) const
{
    if (!widget)
        return nullptr;
    for (const auto &entry : m_editors) {
        if (entry->container
            && (entry->container == widget || entry->container->isAncestorOf(widget)))
            return entry->part;
    }
    for (const auto &entry : m_views) {
        if (entry->dock && (entry->dock == widget || entry->dock->isAncestorOf(widget)))
            return entry->part;
    }
    return nullptr;
}

PartSite *WorkbenchPage::siteOf(const WorkbenchPart *part) const
{
    for (const auto &entry : m_editors) {
        if (entry->part == part)
            return part->m_ownedSite.get();
    }
    for (const auto &entry : m_views) {
        if (entry->part == part)
            return part->m_ownedSite.get();
    }
    return nullptr;
}

void WorkbenchPage::disposePart(WorkbenchPart *part)
{
    m_window->getSelectionService().partClosed(part);
    if (part->m_ownedSite)
        part->m_ownedSite->deactivate();
    SafeRunner::run("dispose part", [part] { part->dispose(); });
}

void WorkbenchPage::setEditorAreaVisible(bool visible)
{
    m_editorArea->setVisible(visible);
}

bool WorkbenchPage::isEditorAreaVisible() const
{
    return !m_editorArea->isHidden();
}

// --- perspectives -------------------------------------------------------------------------------

void WorkbenchPage::setPerspective(const QString &perspectiveId)
{
    m_perspectiveId = perspectiveId;
    resetPerspective();
}

void WorkbenchPage::resetPerspective()
{
    m_layout = loadLayout(m_perspectiveId);
    if (m_layout)
        applyLayout();
}

std::optional<PageLayout> WorkbenchPage::loadLayout(const QString &perspectiveId) const
{
    if (perspectiveId.isEmpty())
        return std::nullopt;
    const PerspectiveDescriptor *descriptor
        = m_window->getWorkbench()->getPerspectiveRegistry().find(perspectiveId);
    if (!descriptor || !descriptor->factory) {
        LOG4CXX_WARN(log(), "no perspective is registered as " << perspectiveId.toStdString());
        return std::nullopt;
    }
    PageLayout layout;
    descriptor->factory()->createInitialLayout(layout);
    return layout;
}

void WorkbenchPage::applyLayout()
{
    for (ViewPart *view : getViews())
        hideView(view);
    for (const auto &folder : m_layout->getFolders()) {
        ViewPart *front = nullptr;
        for (const QString &viewId : folder.layout.getViews()) {
            // A layout naming a view that is not registered is a slip of the
            // program, not of the user: it is logged and the rest laid out.
            try {
                ViewPart *view = createView(viewId, true);
                if (!front)
                    front = view;
            } catch (...) {
                LOG4CXX_WARN(log(),
                    "the layout's view " << viewId.toStdString() << " cannot be shown: "
                                         << SafeRunner::currentExceptionText().toStdString());
            }
        }
        if (QDockWidget *dock = getDock(front))
            dock->raise();
    }
    setEditorAreaVisible(m_layout->isEditorAreaVisible());
}

void WorkbenchPage::placeView(QDockWidget *dock, const QString &viewId)
{
    DockPlacement::place(*m_window, m_layout ? &*m_layout : nullptr, dock, viewId,
        [this](const QString &id) { return getDock(findView(id)); });
}

void WorkbenchPage::openViewsForRestore(const QString &perspectiveId, const QStringList &viewIds)
{
    m_perspectiveId = perspectiveId;
    m_layout = loadLayout(perspectiveId);
    for (const QString &viewId : viewIds) {
        if (!findView(viewId))
            try {
                createView(viewId, false);
            } catch (...) {
                // A view of the last run that this program no longer has.
                LOG4CXX_WARN(log(),
                    "the saved view " << viewId.toStdString() << " cannot be shown: "
                                      << SafeRunner::currentExceptionText().toStdString());
            }
    }
}

void WorkbenchPage::closeAll()
{
    m_closing = true;
    for (EditorPart *editor : getEditors())
        closeEditorNow(editor);
    for (ViewPart *view : getViews())
        hideView(view);
    m_activePart = nullptr;
    m_closing = false;
}

} // namespace quillmere::platform
