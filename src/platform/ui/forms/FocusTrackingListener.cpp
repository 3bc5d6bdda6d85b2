#include "platform/ui/forms/FocusTrackingListener.h"

#include <QEvent>

namespace quillmere::platform {

FocusTrackingListener::FocusTrackingListener(QObject *parent)
    : QObject(parent)
{ }

FocusTrackingListener *FocusTrackingListener::watch(QWidget *control)
{
    if (control)
        control->installEventFilter(this);
    return this;
}

bool FocusTrackingListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *control = qobject_cast<QWidget *>(watched))
            m_lastFocused = control;
    return QObject::eventFilter(watched, event);
}

} // namespace quillmere::platform
