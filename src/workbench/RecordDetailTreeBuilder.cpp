#include "workbench/RecordDetailTreeBuilder.h"

#include "core/AppActivator.h"
#include "core/DataAccessHandle.h"
#include "core/RecordRegistry.h"
#include "core/ResultRowReader.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"

namespace quillmere::detail {

namespace {

const log4cxx::LoggerPtr &log()
{
    static const auto logger = platform::logger("quillmere.DetailTreeBuilder");
    return logger;
}

} // namespace

AppActivator &detailActivator()
{
    AppActivator *activator = AppActivator::getDefault();
    if (!activator)
        throw platform::IllegalStateError(QStringLiteral("The program is not started"));
    return *activator;
}

std::shared_ptr<ResultRowReader> detailConnection(AppActivator &activator)
{
    const auto handle = activator.getDataAccessHandle();
    if (!handle)
        throw platform::IllegalStateError(QStringLiteral("No database is open"));
    return handle->openConnection();
}

std::shared_ptr<const RecordRegistry> detailRegistry(AppActivator &activator)
{
    auto registry = activator.getRecordRegistry();
    if (!registry)
        throw platform::IllegalStateError(QStringLiteral("No records are loaded"));
    return registry;
}

void logRecordNotFound(const char *recordClass, int32_t id)
{
    LOG4CXX_DEBUG(log(), "No " << recordClass << " with id " << id << " is stored");
}

} // namespace quillmere::detail
