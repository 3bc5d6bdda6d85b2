#pragma once

#include "platform/base/TerminationSignals.h"

#include <QObject>

namespace quillmere::platform {

// Closes the program as closing its window does when the system asks it to
// end (SIGTERM, SIGINT, SIGHUP), so that what runs after the event loop (the
// activator's stop: database checkpointed, lock released) still runs. Nobody
// is there to answer a question, so nothing is saved unasked: the unsaved
// changes of open editors are discarded, and each discard is logged.
class SignalShutdown : public QObject
{
    Q_OBJECT

public:
    explicit SignalShutdown(QObject *parent = nullptr);

private:
    void shutDown(int signalNumber);

    TerminationSignals m_signals;
};

} // namespace quillmere::platform
