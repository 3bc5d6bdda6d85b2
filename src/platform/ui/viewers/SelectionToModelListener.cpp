/*
 * Passes a viewer's selection changes to two callbacks, either of which may be empty. The store
 * runs first, so the follow-up step can rely on the stored element.
 */
#include "platform/ui/viewers/SelectionToModelListener.h"

#include "platform/ui/viewers/StructuredViewer.h"

namespace quillmere::platform {

SelectionToModelListener::SelectionToModelListener(
    StructuredViewer *viewer, Store store, std::function<void()> then, QObject *parent)
    : QObject(parent)
    , m_viewer(viewer)
    , m_store(std::move(store))
    , m_then(std::move(then))
{
    if (viewer)
        connect(viewer, &StructuredViewer::selectionChanged, this,
            &SelectionToModelListener::selectionChanged);
}

void SelectionToModelListener::selectionChanged() const
{
    // The QPointer becomes null once the viewer is destroyed, which this listener may outlive.
    if (!m_viewer)
        return;
    const ElementList selected = m_viewer->getSelectedElements();
    if (m_store)
        m_store(selected.empty() ? nullptr : selected.front());
    if (m_then)
        m_then();
}

} // namespace quillmere::platform
