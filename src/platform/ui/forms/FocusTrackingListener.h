#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quillmere::platform {

// Remembers which of the watched controls had the focus last, so that its
// owner can give the focus back there when its page is shown again. Losing
// the focus changes nothing. Owned by its Qt parent, normally the owner.
class FocusTrackingListener : public QObject
{
    Q_OBJECT

public:
    explicit FocusTrackingListener(QObject *parent);

    FocusTrackingListener *watch(QWidget *control);
    // The control that gained the focus last, or null (none yet, or gone).
    QWidget *lastFocused() const { return m_lastFocused; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_lastFocused;
};

} // namespace quillmere::platform
