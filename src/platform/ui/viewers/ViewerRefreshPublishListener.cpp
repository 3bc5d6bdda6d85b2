/*
 * Refreshes first, so that whoever is told of the change finds the list already renewed. A
 * destroyed viewer or an empty announcement is skipped.
 */
#include "platform/ui/viewers/ViewerRefreshPublishListener.h"

#include "platform/ui/viewers/StructuredViewer.h"

namespace quillmere::platform {

ViewerRefreshPublishListener::ViewerRefreshPublishListener(
    StructuredViewer *viewer, std::function<void()> announce)
    : m_viewer(viewer)
    , m_announce(std::move(announce))
{ }

void ViewerRefreshPublishListener::operator()() const
{
    if (m_viewer)
        m_viewer->refresh();
    if (m_announce)
        m_announce();
}

} // namespace quillmere::platform
