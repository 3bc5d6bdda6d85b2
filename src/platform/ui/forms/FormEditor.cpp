#include "platform/ui/forms/FormEditor.h"

#include "platform/ui/forms/FormPage.h"
#include "platform/ui/forms/FormToolkit.h"
#include "platform/ui/forms/ManagedForm.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quillmere::platform {

FormEditor::FormEditor()
    : m_toolkit(std::make_unique<FormToolkit>())
{ }

FormEditor::~FormEditor()
{
    // The pages and their managed forms refer to the toolkit: they go first,
    // also when the editor is deleted without dispose.
    for (FormPage *page : m_pages)
        delete page;
    m_pages.clear();
}

void FormEditor::createPartControl(QWidget *parent)
{
    m_tabs = new QTabWidget(parent);
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    if (parent->layout())
        parent->layout()->addWidget(m_tabs);
    else
        (new QVBoxLayout(parent))->addWidget(m_tabs);
    for (FormPage *page : m_pages)
        addHolder(page);
    // addPage adds the holders of the pages added here.
    addPages();
    connect(m_tabs, &QTabWidget::currentChanged, this,
        [this](int index) { SafeRunner::run("form page change", [&] { pageChange(index); }); });
    if (!m_pages.empty())
        pageChange(0);
}

void FormEditor::addHolder(FormPage *page)
{
    // An empty holder per page; the page's content comes on first show.
    auto *holder = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs->addTab(holder, page->getTitle());
}

int FormEditor::addPage(FormPage *page)
{
    if (!page)
        return -1;
    page->setParent(this);
    page->initialize(this);
    page->setIndex(static_cast<int>(m_pages.size()));
    m_pages.push_back(page);
    if (m_tabs)
        addHolder(page);
    return page->getIndex();
}

FormPage *FormEditor::findPage(const QString &pageId) const
{
    const auto found = std::find_if(
        m_pages.begin(), m_pages.end(), [&](FormPage *page) { return page->getId() == pageId; });
    return found == m_pages.end() ? nullptr : *found;
}

FormPage *FormEditor::setActivePage(const QString &pageId)
{
    FormPage *page = findPage(pageId);
    if (page)
        setActivePage(page->getIndex());
    return page;
}

void FormEditor::setActivePage(int index)
{
    if (!m_tabs || index < 0 || index >= getPageCount())
        return;
    if (m_tabs->currentIndex() == index)
        pageChange(index);
    else
        m_tabs->setCurrentIndex(index);
}

int FormEditor::getActivePage() const
{
    return m_activeIndex;
}

FormPage *FormEditor::getActivePageInstance() const
{
    if (m_activeIndex < 0 || m_activeIndex >= getPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(m_activeIndex)];
}

void FormEditor::pageChange(int newPageIndex)
{
    if (newPageIndex < 0 || newPageIndex >= getPageCount())
        return;
    FormPage *page = m_pages[static_cast<size_t>(newPageIndex)];
    if (!page->isContentCreated() && m_tabs)
        page->createPartControl(m_tabs->widget(newPageIndex));
    if (FormPage *old = getActivePageInstance(); old && old != page)
        old->setActive(false);
    m_activeIndex = newPageIndex;
    page->setActive(true);
}

void FormEditor::setFocus()
{
    if (FormPage *page = getActivePageInstance())
        page->setFocus();
    else
        EditorPart::setFocus();
}

void FormEditor::dispose()
{
    for (FormPage *page : m_pages)
        SafeRunner::run("dispose form page", [page] { page->dispose(); });
    EditorPart::dispose();
}

bool FormEditor::isDirty() const
{
    return m_dirty || std::any_of(m_pages.begin(), m_pages.end(), [](FormPage *page) {
        return page->isDirty();
    });
}

void FormEditor::setDirty(bool dirty)
{
    m_dirty = dirty;
    firePropertyChange(PROP_DIRTY);
}

void FormEditor::doSave()
{
    if (!isDirty())
        return;
    commitPages(true);
    try {
        performSave();
    } catch (...) {
        // The edits are in the model but not stored: the editor stays dirty.
        m_dirty = true;
        firePropertyChange(PROP_DIRTY);
        throw;
    }
    m_dirty = false;
    firePropertyChange(PROP_DIRTY);
}

void FormEditor::commitPages(bool onSave)
{
    for (FormPage *page : m_pages) {
        if (ManagedForm *form = page->getManagedForm())
            form->commit(onSave);
    }
}

void FormEditor::editorDirtyStateChanged()
{
    firePropertyChange(PROP_DIRTY);
}

} // namespace quillmere::platform
