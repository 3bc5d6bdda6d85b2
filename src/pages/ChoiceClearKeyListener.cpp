/*
 * Watches a viewer's control for the release of Delete and answers it with an empty selection,
 * passing other events on.
 */
#include "pages/ChoiceClearKeyListener.h"

#include "platform/ui/viewers/StructuredViewer.h"

#include <QKeyEvent>
#include <QWidget>

namespace quillmere {

ChoiceClearKeyListener::ChoiceClearKeyListener(platform::StructuredViewer *viewer)
    : QObject(viewer->getControl())
    , m_viewer(viewer)
{
    viewer->getControl()->installEventFilter(this);
}

bool ChoiceClearKeyListener::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer turns null once the viewer is gone, and Delete then goes through unhandled.
    if (event->type() == QEvent::KeyRelease && m_viewer
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        m_viewer->setSelection(platform::ElementList {}, false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillmere
