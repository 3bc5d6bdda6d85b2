#pragma once

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace quillmere::platform {

// Turns the signals by which the system asks the program to end (SIGTERM,
// SIGINT, SIGHUP) into a Qt signal delivered by the event loop, so that the
// program closes the way it does when its window is closed instead of ending
// on the spot. The signal handler only writes the number into a socket pair
// (all it may safely do); a socket notifier reads it on the event loop.
//
// One instance at a time; it installs its handlers when made and puts the
// earlier ones back when destroyed.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

    // "SIGTERM" and the like, for messages.
    static QString signalName(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void readSignals();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3] {};
};

} // namespace quillmere::platform
