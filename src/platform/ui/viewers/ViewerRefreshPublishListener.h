#pragma once

#include <QPointer>

#include <functional>

namespace quillmere::platform {

class StructuredViewer;

// Shows a changed list again and then tells the other pages of the editor:
// refreshes the owner's viewer, then runs the owner's announcement (which
// sends the list's change event; without an event service it sends nothing).
// A value type: connect it to a button's clicked signal or call it from an
// event handler.
class ViewerRefreshPublishListener
{
public:
    ViewerRefreshPublishListener(StructuredViewer *viewer, std::function<void()> announce);

    void operator()() const;

private:
    QPointer<StructuredViewer> m_viewer;
    std::function<void()> m_announce;
};

} // namespace quillmere::platform
