#include "platform/ui/workbench/ViewDock.h"

#include <QCloseEvent>

namespace quillmere::platform {

ViewDock::ViewDock(const QString &viewId, const QString &title, QWidget *parent)
    : QDockWidget(title, parent)
{
    setObjectName(viewId);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
        | QDockWidget::DockWidgetFloatable);
}

void ViewDock::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit closeRequested();
}

} // namespace quillmere::platform
