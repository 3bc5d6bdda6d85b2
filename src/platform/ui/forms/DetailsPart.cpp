#include "platform/ui/forms/DetailsPart.h"

#include "platform/ui/forms/IDetailsPage.h"
#include "platform/ui/workbench/SafeRunner.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <QLayout>
#include <QStackedWidget>

#include <algorithm>
#include <typeinfo>

namespace quillmere::platform {

DetailsPart::DetailsPart(ManagedForm *form, QWidget *parent)
    : m_form(form)
    , m_stack(new QStackedWidget(parent))
    , m_empty(new QWidget(m_stack))
{
    m_stack->addWidget(m_empty);
    if (parent && parent->layout())
        parent->layout()->addWidget(m_stack);
}

DetailsPart::~DetailsPart() = default;

void DetailsPart::registerPage(std::type_index elementType, std::shared_ptr<IDetailsPage> page)
{
    if (!page)
        return;
    m_pages[elementType] = Entry { std::move(page), nullptr };
}

void DetailsPart::selectionChanged(IFormPart *part, const SelectionPtr &selection)
{
    Entry *entry = nullptr;
    const auto *structured = dynamic_cast<const StructuredSelection *>(selection.get());
    if (structured && structured->size() == 1) {
        const ObjectPtr element = structured->getFirstElement();
        const auto found = m_pages.find(std::type_index(typeid(*element)));
        if (found != m_pages.end())
            entry = &found->second;
    }
    showPage(entry);
    if (m_current)
        m_current->selectionChanged(part, selection);
}

void DetailsPart::showPage(Entry *entry)
{
    IDetailsPage *next = entry ? entry->page.get() : nullptr;
    if (m_current && m_current != next && m_current->isDirty())
        m_current->commit(false);
    if (!entry) {
        m_current = nullptr;
        m_stack->setCurrentWidget(m_empty);
        return;
    }
    if (!entry->holder) {
        // An empty holder: the page gives it the layout it wants.
        auto *holder = new QWidget(m_stack);
        m_stack->addWidget(holder);
        entry->page->initialize(m_form);
        entry->page->createContents(holder);
        entry->holder = holder;
    }
    m_current = next;
    m_stack->setCurrentWidget(entry->holder);
}

void DetailsPart::dispose()
{
    for (auto &[type, entry] : m_pages) {
        if (entry.holder)
            SafeRunner::run("dispose details page", [&] { entry.page->dispose(); });
    }
}

bool DetailsPart::isDirty() const
{
    return std::any_of(m_pages.begin(), m_pages.end(),
        [](const auto &item) { return item.second.holder && item.second.page->isDirty(); });
}

void DetailsPart::commit(bool onSave)
{
    for (auto &[type, entry] : m_pages) {
        if (entry.holder && entry.page->isDirty())
            entry.page->commit(onSave);
    }
}

bool DetailsPart::setFormInput(const ObjectPtr &input)
{
    bool taken = false;
    for (auto &[type, entry] : m_pages) {
        if (entry.holder)
            taken = entry.page->setFormInput(input) || taken;
    }
    return taken;
}

void DetailsPart::setFocus()
{
    if (m_current)
        m_current->setFocus();
}

bool DetailsPart::isStale() const
{
    return m_current && m_current->isStale();
}

void DetailsPart::refresh()
{
    if (m_current)
        m_current->refresh();
}

} // namespace quillmere::platform
