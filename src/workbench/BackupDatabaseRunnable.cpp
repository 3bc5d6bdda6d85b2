#include "workbench/BackupDatabaseRunnable.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "model/AppConstants.h"
#include "platform/base/Logger.h"
#include "platform/ui/workbench/IProgressMonitor.h"

#include <exception>

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.workbench.BackupDatabaseRunnable");
    return instance;
}

constexpr int TOTAL_WORK = 100;
constexpr int PREPARED_WORK = 25;

} // namespace

BackupDatabaseRunnable::BackupDatabaseRunnable(QString targetDirectory)
    : m_targetDirectory(std::move(targetDirectory))
{ }

void BackupDatabaseRunnable::run(platform::IProgressMonitor &monitor)
{
    monitor.beginTask(AppConstants::translated(AppConstants::BACKUP_TASK), TOTAL_WORK);
    m_success = false;
    monitor.worked(PREPARED_WORK);
    try {
        const auto connection = AppActivator::getDefault()->getDataAccessHandle()->openConnection();
        m_backupFile = connection->executeWrappedAndCommit(m_targetDirectory);
        monitor.worked(TOTAL_WORK - PREPARED_WORK);
        m_success = true;
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(),
            "Backup into " << m_targetDirectory.toStdString() << " failed: " << error.what());
        m_failure = QString::fromUtf8(error.what());
    }
    monitor.done();
}

} // namespace quillmere
