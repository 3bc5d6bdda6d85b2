#include "persistence/AssignedIdLog.h"

#include <exception>

namespace quillmere {

namespace {
// Saves run on the user-interface thread; one log per thread keeps tests that run
// databases on other threads apart.
thread_local std::vector<std::function<void()>> *t_log = nullptr;
} // namespace

AssignedIdLog::Scope::Scope()
    : m_uncaught(std::uncaught_exceptions())
{
    if (!t_log) {
        m_log = std::make_unique<std::vector<std::function<void()>>>();
        t_log = m_log.get();
    }
}

AssignedIdLog::Scope::~Scope()
{
    if (!m_log)
        return;
    t_log = nullptr;
    if (std::uncaught_exceptions() > m_uncaught) {
        for (auto it = m_log->rbegin(); it != m_log->rend(); ++it)
            (*it)();
    }
}

void AssignedIdLog::record(std::function<void()> restore)
{
    if (t_log)
        t_log->push_back(std::move(restore));
}

} // namespace quillmere
