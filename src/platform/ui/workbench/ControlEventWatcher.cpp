#include "platform/ui/workbench/ControlEventWatcher.h"

#include "platform/ui/workbench/SafeRunner.h"

#include <QWidget>

namespace quillmere::platform {

ControlEventWatcher::ControlEventWatcher(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{ }

void ControlEventWatcher::watch(QWidget *control)
{
    if (control)
        control->installEventFilter(this);
}

void ControlEventWatcher::unwatch(QWidget *control)
{
    if (control)
        control->removeEventFilter(this);
}

bool ControlEventWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !m_handler)
        return false;
    SafeRunner::run("control event", [&] { m_handler(*control, event->type()); });
    return false;
}

} // namespace quillmere::platform
