/*
 * Runs nested guards on one connection as a single transaction, using a depth counter and a
 * failure flag kept on the connection itself. The first guard resets the flag and an inner one can
 * only raise it. The outermost reads it in commit() to choose between committing and rolling back.
 */
#include "core/UnitOfWork.h"

#include "core/AssignedIdLog.h"
#include "core/ResultRowReader.h"
#include "platform/base/Errors.h"
#include "platform/base/Logger.h"

namespace quillmere {

UnitOfWork::UnitOfWork(ResultRowReader &connection)
    : m_connection(connection)
    , m_outermost(connection.m_unitDepth == 0)
{
    if (m_outermost) {
        // SQLite clears this at every commit and rollback.
        m_connection.executeText(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
        m_connection.m_unitFailed = false;
        m_assignedIds = std::make_unique<AssignedIdLog>();
    }
    ++m_connection.m_unitDepth;
}

UnitOfWork::~UnitOfWork()
{
    if (m_connection.m_unitDepth > 0)
        --m_connection.m_unitDepth;
    if (m_done)
        return;
    if (!m_outermost) {
        m_connection.m_unitFailed = true;
        return;
    }
    rollBack();
}

void UnitOfWork::rollBack() noexcept
{
    try {
        if (!m_connection.isClosed())
            m_connection.rollback();
    } catch (const std::exception &e) {
        static const auto log = platform::logger("quillmere.UnitOfWork");
        LOG4CXX_ERROR(log, "Rolling back failed: " << e.what());
    }
    // Runs even when the rollback threw, since the catch above swallows the exception.
    m_assignedIds->restore();
}

void UnitOfWork::commit()
{
    if (m_done)
        return;
    // Set before anything can throw, so the destructor does not roll back a second time after a
    // failed commit.
    m_done = true;
    if (!m_outermost)
        return;
    if (m_connection.m_unitFailed) {
        rollBack();
        throw platform::IllegalStateError(
            QStringLiteral("A step of this action failed; its changes were not saved"));
    }
    try {
        m_connection.commit();
    } catch (...) {
        rollBack();
        throw;
    }
    m_assignedIds->discard();
}

} // namespace quillmere
