#pragma once

#include "core/AppActivator.h"

namespace quillmere {

// The program's run: starts the activator (database, registry, preferences),
// runs the workbench with the program's advisor until it closes, then stops
// the activator. A start that fails is shown to the user and ends the run.
class AppApplication
{
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_START_FAILED = 1;

    // How a run ends once the activator has stopped.
    enum class RunEnd {
        // Returns to the caller; everything is freed on the way.
        Return,
        // Ends the process at once with the run's result, after the
        // preferences, the log and the standard streams are flushed: freeing
        // a large registry record by record would only delay the exit.
        EndProcess,
    };

    explicit AppApplication(RunEnd end = RunEnd::Return);

    // Runs the event loop; the caller has made the QApplication. The
    // preference defaults are added to the context given.
    int run(AppActivator::StartContext context);

private:
    const RunEnd m_end;
};

} // namespace quillmere
