#pragma once

#include <QObject>

#include <functional>

namespace quillmere::platform {

// Calls one operation of its owner (a page's validation or update step)
// whenever a watched control reports a change, and does nothing else. Owned
// by its Qt parent, normally the owner itself.
class OwnerForwardListener : public QObject
{
    Q_OBJECT

public:
    OwnerForwardListener(std::function<void()> operation, QObject *parent);

    // Runs the operation on every emission of the sender's signal; the
    // signal's arguments are ignored.
    template<typename Sender, typename Signal>
    OwnerForwardListener *watch(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, &OwnerForwardListener::handleEvent);
        return this;
    }

    void handleEvent() const;

private:
    std::function<void()> m_operation;
};

} // namespace quillmere::platform
