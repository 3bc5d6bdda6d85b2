#include "editors/ContextConnection.h"

#include "core/DataAccessHandle.h"
#include "platform/base/Logger.h"
#include "platform/ui/workbench/SafeRunner.h"

namespace quillmere {

namespace {

log4cxx::LoggerPtr log()
{
    static const auto instance = platform::logger("quillmere.ContextConnection");
    return instance;
}

} // namespace

std::shared_ptr<ResultRowReader> ContextConnection::open(DataAccessHandle &handle)
{
    try {
        return handle.openConnection();
    } catch (...) {
        // The failed attempt left the handle without a usable connection, so
        // the next one builds a new connection from the handle's settings.
        LOG4CXX_WARN(log(),
            "reconnecting after: " << platform::SafeRunner::currentExceptionText().toStdString());
    }
    return handle.openConnection();
}

} // namespace quillmere
