#pragma once

#include <QString>

#include <functional>

namespace quillmere::platform {

// The boundary between the event loop and our code. Every handler, slot and
// listener entry point runs through here: an exception is logged, shown to the
// user, and does not travel further, so the window stays usable.
class SafeRunner
{
public:
    // Runs code; returns false when it threw. `where` names the entry point in the log.
    static bool run(const char *where, const std::function<void()> &code);

    // Logs and shows a failure that was caught elsewhere.
    static void report(const char *where, const QString &message);

    // The text of the exception being handled (call only inside a catch block).
    static QString currentExceptionText();
};

} // namespace quillmere::platform
