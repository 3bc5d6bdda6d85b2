#pragma once

#include "platform/ui/workbench/IRunnableWithProgress.h"

#include <QString>

namespace quillmere {

// Writes a consistent copy of the open database into a new file in the
// chosen folder. A failure (the folder is missing or not writable, the
// database refuses) ends the run unsuccessfully; its text is kept for the message.
class BackupDatabaseRunnable : public platform::IRunnableWithProgress
{
public:
    explicit BackupDatabaseRunnable(QString targetDirectory);

    void run(platform::IProgressMonitor &monitor) override;

    bool isSuccess() const { return m_success; }
    // The file written by a successful run.
    const QString &getBackupFile() const { return m_backupFile; }
    // Why an unsuccessful run failed.
    const QString &getFailure() const { return m_failure; }

private:
    QString m_targetDirectory;
    QString m_backupFile;
    QString m_failure;
    bool m_success = false;
};

} // namespace quillmere
