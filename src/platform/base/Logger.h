#pragma once

#include <log4cxx/logger.h>

namespace quillmere::platform {

// The log4cxx logger of one class. Each class keeps its own:
//     static const auto log = platform::logger("quillmere.ClassName");
// and logs with LOG4CXX_DEBUG(log, ...) and friends.
log4cxx::LoggerPtr logger(const char *name);

} // namespace quillmere::platform
