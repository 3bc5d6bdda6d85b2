#pragma once

#include "platform/ui/workbench/EditorPart.h"

#include <QPointer>
#include <QString>
#include <QTabWidget>

#include <memory>
#include <vector>

namespace quillmere::platform {

class FormPage;
class FormToolkit;

// An editor made of form pages shown as tabs at the bottom. Subclasses add
// their pages in addPages; a page's content is made when it is first shown.
// The editor is dirty when its own flag is set or a page holds dirty parts;
// setDirty stores the flag and always announces PROP_DIRTY. doSave is a fixed
// frame: nothing when clean, else commit the pages, performSave, clear the flag
// and announce it; when performSave throws, the editor stays dirty and the
// exception goes on to the caller.
class FormEditor : public EditorPart
{
    Q_OBJECT

public:
    FormEditor();
    ~FormEditor() override;

    void createPartControl(QWidget *parent) override;
    void setFocus() override;
    void dispose() override;

    // Takes ownership of the page; returns its index.
    int addPage(FormPage *page);
    // Shows the page with the id and returns it, or null when there is none.
    FormPage *setActivePage(const QString &pageId);
    void setActivePage(int index);
    int getActivePage() const;
    FormPage *getActivePageInstance() const;
    FormPage *findPage(const QString &pageId) const;
    int getPageCount() const { return static_cast<int>(m_pages.size()); }

    FormToolkit &getToolkit() const { return *m_toolkit; }
    // The tabs of the pages, once the editor's control exists.
    QTabWidget *getPageTabs() const { return m_tabs; }

    bool isDirty() const override;
    virtual void setDirty(bool dirty);
    void doSave() final;
    void commitPages(bool onSave);
    // A page's parts changed their dirty state.
    void editorDirtyStateChanged();

protected:
    virtual void addPages() = 0;
    // Called when another page is shown: makes its content on first show.
    virtual void pageChange(int newPageIndex);
    // Writes the edits; throws when that fails.
    virtual void performSave() { }

private:
    void addHolder(FormPage *page);

    std::unique_ptr<FormToolkit> m_toolkit;
    std::vector<FormPage *> m_pages;
    QPointer<QTabWidget> m_tabs;
    int m_activeIndex = -1;
    bool m_dirty = false;
};

} // namespace quillmere::platform
