#pragma once

#include <QDockWidget>

namespace quillmere::platform {

// The dock that holds one view. Its close button closes the view (the page
// decides) instead of only hiding the dock.
class ViewDock : public QDockWidget
{
    Q_OBJECT

public:
    ViewDock(const QString &viewId, const QString &title, QWidget *parent);

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace quillmere::platform
