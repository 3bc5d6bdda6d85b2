#pragma once

#include "platform/ui/workbench/IRunnableWithProgress.h"

#include <QString>

namespace quillmere {

// The database task: commits and has SQLite optimise its statistics, so
// that queries keep their speed as the records grow. A failure ends the run
// unsuccessfully; its text is kept for the message.
class DatabaseMaintenanceRunnable : public platform::IRunnableWithProgress
{
public:
    void run(platform::IProgressMonitor &monitor) override;

    bool isSuccess() const { return m_success; }
    const QString &getFailure() const { return m_failure; }

private:
    QString m_failure;
    bool m_success = false;
};

} // namespace quillmere
