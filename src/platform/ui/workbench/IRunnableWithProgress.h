#pragma once

namespace quillmere::platform {

class IProgressMonitor;

// A long task that reports to a progress monitor. It runs on the user-interface
// thread (the database connection belongs to that thread); an exception it
// throws reaches the caller of ProgressMonitorDialog::run.
class IRunnableWithProgress
{
public:
    virtual ~IRunnableWithProgress() = default;
    virtual void run(IProgressMonitor &monitor) = 0;
};

} // namespace quillmere::platform
