#pragma once

#include <QString>

namespace quillmere::platform {

// What a long task reports its progress to, and asks whether it should stop.
class IProgressMonitor
{
public:
    static constexpr int UNKNOWN = -1;

    virtual ~IProgressMonitor() = default;

    virtual void beginTask(const QString &name, int totalWork) = 0;
    virtual void worked(int work) = 0;
    virtual void done() = 0;
    virtual void setTaskName(const QString &name) = 0;
    virtual void subTask(const QString &name) = 0;
    virtual bool isCanceled() const = 0;
    virtual void setCanceled(bool canceled) = 0;
};

} // namespace quillmere::platform
