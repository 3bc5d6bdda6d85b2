#include "workbench/DatabaseMaintenanceRunnable.h"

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
    static const auto instance
        = platform::logger("quillmere.workbench.DatabaseMaintenanceRunnable");
    return instance;
}

} // namespace

void DatabaseMaintenanceRunnable::run(platform::IProgressMonitor &monitor)
{
    monitor.beginTask(AppConstants::translated(AppConstants::DATABASE_TASK_NAME),
        platform::IProgressMonitor::UNKNOWN);
    m_success = false;
    try {
        AppActivator::getDefault()
            ->getDataAccessHandle()
            ->openConnection()
            ->executeFixedAndCommit();
        m_success = true;
    } catch (const std::exception &error) {
        LOG4CXX_ERROR(log(), "Maintenance failed: " << error.what());
        m_failure = QString::fromUtf8(error.what());
    }
    monitor.done();
}

} // namespace quillmere
