#include "core/AssignedIdLog.h"

#include <exception>
#include <utility>

namespace quillmere {

namespace {
// One current log per thread keeps tests that run databases on other threads apart.
thread_local AssignedIdLog *t_current = nullptr;
} // namespace

AssignedIdLog::AssignedIdLog()
    : m_previous(t_current)
{
    t_current = this;
}

AssignedIdLog::~AssignedIdLog()
{
    t_current = m_previous;
}

void AssignedIdLog::restore()
{
    std::vector<std::function<void()>> restores = std::exchange(m_restores, {});
    for (auto it = restores.rbegin(); it != restores.rend(); ++it)
        (*it)();
}

AssignedIdLog::Scope::Scope()
    : m_own(t_current ? nullptr : std::make_unique<AssignedIdLog>())
    , m_uncaught(std::uncaught_exceptions())
{ }

AssignedIdLog::Scope::~Scope()
{
    if (m_own && std::uncaught_exceptions() > m_uncaught)
        m_own->restore();
}

void AssignedIdLog::record(std::function<void()> restore)
{
    if (t_current)
        t_current->m_restores.push_back(std::move(restore));
}

} // namespace quillmere
