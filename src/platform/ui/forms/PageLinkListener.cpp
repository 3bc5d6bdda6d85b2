/*
 * Turns the editor to the fixed page id, or to the link's href when that id is empty, and does
 * nothing once the QPointer reads null.
 */
#include "platform/ui/forms/PageLinkListener.h"

#include "platform/ui/forms/FormEditor.h"

namespace quillmere::platform {

PageLinkListener::PageLinkListener(FormEditor *editor, QString pageId)
    : m_editor(editor)
    , m_pageId(std::move(pageId))
{ }

void PageLinkListener::linkActivated(const HyperlinkEvent &event)
{
    if (m_editor)
        m_editor->setActivePage(m_pageId.isEmpty() ? event.getHref() : m_pageId);
}

} // namespace quillmere::platform
