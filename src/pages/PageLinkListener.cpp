/*
 * Switches the editor to the target page when the link is activated, and does nothing if the page
 * is gone or has no editor.
 */
#include "pages/PageLinkListener.h"

#include "platform/ui/forms/FormEditor.h"
#include "platform/ui/forms/FormPage.h"

namespace quillmere {

PageLinkListener::PageLinkListener(platform::FormPage *page, QString targetPageId)
    : m_page(page)
    , m_targetPageId(std::move(targetPageId))
{ }

void PageLinkListener::linkActivated(const platform::HyperlinkEvent &event)
{
    (void)event;
    if (m_page && m_page->getEditor())
        m_page->getEditor()->setActivePage(m_targetPageId);
}

} // namespace quillmere
