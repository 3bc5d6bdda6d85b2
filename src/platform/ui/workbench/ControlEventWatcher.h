#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

class QWidget;

namespace quillmere::platform {

// Turns what the user does to many controls into one call: focus in and out,
// key release and mouse button release on each watched control call the
// handler with the control and the kind of event, just before the control
// gets the event (a key release comes after the key changed the text). A page uses it to validate
// or mark itself dirty whatever field the user touched. The watcher belongs to its Qt parent; a
// watched control that is destroyed is simply no longer watched.
class ControlEventWatcher : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(QWidget &control, QEvent::Type type)>;

    ControlEventWatcher(Handler handler, QObject *parent);

    void watch(QWidget *control);
    void unwatch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};

} // namespace quillmere::platform
