/*
 * Keeps the pages in the order they were added and derives the starting, next and previous page
 * from that order. Completion, control creation and disposal simply run over the same list.
 */
#include "platform/ui/wizards/Wizard.h"

#include "platform/ui/wizards/WizardPage.h"

#include <QWidget>

#include <algorithm>

namespace quillmere::platform {

Wizard::Wizard() = default;

Wizard::~Wizard() = default;

void Wizard::addPage(WizardPage *page)
{
    if (!page)
        return;
    // The Qt parent makes the wizard delete the page; the list itself holds only plain pointers.
    page->setParent(this);
    page->setWizard(this);
    m_pages.push_back(page);
}

WizardPage *Wizard::getPage(const QString &name) const
{
    const auto found = std::find_if(
        m_pages.begin(), m_pages.end(), [&](WizardPage *page) { return page->getName() == name; });
    return found == m_pages.end() ? nullptr : *found;
}

WizardPage *Wizard::getStartingPage() const
{
    return m_pages.empty() ? nullptr : m_pages.front();
}

WizardPage *Wizard::getNextPage(const WizardPage *page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    // Both an unknown page and the last page give null, so callers must expect no next page.
    if (found == m_pages.end() || found + 1 == m_pages.end())
        return nullptr;
    return *(found + 1);
}

WizardPage *Wizard::getPreviousPage(const WizardPage *page) const
{
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found == m_pages.end() || found == m_pages.begin())
        return nullptr;
    return *(found - 1);
}

bool Wizard::canFinish() const
{
    // Pages the user has not visited count too, and a wizard without pages can finish.
    return std::all_of(m_pages.begin(), m_pages.end(),
        [](const WizardPage *page) { return page->isPageComplete(); });
}

void Wizard::createPageControls(QWidget *pageContainer)
{
    for (WizardPage *page : m_pages) {
        // A page that already has its control keeps it, so repeated calls build nothing twice.
        if (!page->getControl())
            page->createControl(pageContainer);
    }
}

void Wizard::dispose()
{
    for (WizardPage *page : m_pages)
        page->dispose();
}

} // namespace quillmere::platform
