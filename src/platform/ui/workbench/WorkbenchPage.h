#pragma once

#include "platform/base/EditorInput.h"
#include "platform/ui/workbench/EditorArea.h"
#include "platform/ui/workbench/PageLayout.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QDockWidget;
class QWidget;

namespace quillmere::platform {

class EditorPart;
class PartSite;
class ViewPart;
class WorkbenchPart;
class WorkbenchWindow;

// The parts of one window: views in dock widgets around a tabbed editor area,
// the active part, and the perspective that lays the views out. The page owns
// every open part; pointers it hands out stay valid until the part is closed.
class WorkbenchPage : public QObject
{
    Q_OBJECT

public:
    explicit WorkbenchPage(WorkbenchWindow *window);
    ~WorkbenchPage() override;

    WorkbenchWindow *getWorkbenchWindow() const { return m_window; }
    EditorArea *getEditorArea() const { return m_editorArea; }

    // Views. showView opens the view (in its perspective folder, when it has one)
    // or activates it when it is open; it throws PartInitException for an unknown id.
    ViewPart *showView(const QString &viewId);
    ViewPart *findView(const QString &viewId) const;
    void hideView(ViewPart *view);
    std::vector<ViewPart *> getViews() const;
    QDockWidget *getDock(const ViewPart *view) const;

    // Editors. openEditor activates an open editor whose input equals the given one;
    // otherwise it creates the editor registered under editorId. Throws
    // PartInitException when there is no such editor or it refuses the input.
    EditorPart *openEditor(
        const std::shared_ptr<EditorInput> &input, const QString &editorId, bool activate = true);
    EditorPart *findEditor(const EditorInput &input) const;
    std::vector<EditorPart *> getEditors() const;
    std::vector<EditorPart *> getDirtyEditors() const;
    EditorPart *getActiveEditor() const;

    // Closing with save asks for each editor that needs saving: Yes saves (a failed
    // save keeps it open), No discards, Cancel stops. Returns false when anything
    // stayed open.
    bool closeEditor(EditorPart *editor, bool save);
    bool closeAllEditors(bool save);
    // Saves, asking first when confirm is set. False when cancelled or a save failed.
    bool saveEditor(EditorPart *editor, bool confirm);
    bool saveAllEditors(bool confirm);

    void activate(WorkbenchPart *part);
    WorkbenchPart *getActivePart() const { return m_activePart; }
    // The open part whose controls hold the widget, or null.
    WorkbenchPart *partOf(const QWidget *widget) const;
    PartSite *siteOf(const WorkbenchPart *part) const;

    void setEditorAreaVisible(bool visible);
    bool isEditorAreaVisible() const;

    // Perspectives: setPerspective lays out the views of the registered
    // perspective; resetPerspective lays them out again from its factory.
    void setPerspective(const QString &perspectiveId);
    void resetPerspective();
    const QString &getPerspectiveId() const { return m_perspectiveId; }

    // The ids of the open views, for saving the layout.
    QStringList openViewIds() const;
    // Opens views for a restored layout without placing them; restoreState of
    // the window places them afterwards.
    void openViewsForRestore(const QString &perspectiveId, const QStringList &viewIds);

    void closeAll();

signals:
    void partActivated(WorkbenchPart *part);
    void partOpened(WorkbenchPart *part);
    void partClosed(WorkbenchPart *part);
    // A part's title, dirty flag or input changed.
    void partPropertyChanged(WorkbenchPart *part, int propertyId);

private:
    struct ViewEntry;
    struct EditorEntry;

    ViewPart *createView(const QString &viewId, bool place);
    void placeView(QDockWidget *dock, const QString &viewId);
    std::optional<PageLayout> loadLayout(const QString &perspectiveId) const;
    void applyLayout();
    void disposePart(WorkbenchPart *part);
    void closeEditorNow(EditorPart *editor);
    bool askAndSave(EditorPart *editor, bool &cancelled);
    void updateEditorTab(EditorPart *editor);
    void activateAfterClose(WorkbenchPart *closed);
    int editorIndex(const EditorPart *editor) const;
    EditorPart *editorIn(const QWidget *container) const;

    WorkbenchWindow *m_window;
    EditorArea *m_editorArea;
    std::vector<std::unique_ptr<ViewEntry>> m_views;
    std::vector<std::unique_ptr<EditorEntry>> m_editors;
    QPointer<WorkbenchPart> m_activePart;
    QPointer<EditorPart> m_activeEditor;
    QString m_perspectiveId;
    std::optional<PageLayout> m_layout;
    bool m_closing = false;
};

} // namespace quillmere::platform
