/*
 * Fetches loggers from log4cxx, which returns the same logger for the same name.
 */
#include "platform/base/Logger.h"

namespace quillmere::platform {

log4cxx::LoggerPtr logger(const char *name)
{
    return log4cxx::Logger::getLogger(name);
}

} // namespace quillmere::platform
