#include "core/UnitOfWork.h"

#include "core/ResultRowReader.h"
#include "platform/base/Errors.h"

#include <log4cxx/logger.h>

namespace quillmere {

UnitOfWork::UnitOfWork(ResultRowReader &connection)
    : m_connection(connection)
    , m_outermost(connection.m_unitDepth == 0)
{
    if (m_outermost)
        m_connection.m_unitFailed = false;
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
    try {
        if (!m_connection.isClosed())
            m_connection.rollback();
    } catch (const std::exception &e) {
        static const log4cxx::LoggerPtr log
            = log4cxx::Logger::getLogger("quillmere.core.UnitOfWork");
        LOG4CXX_ERROR(log, "Rolling back failed: " << e.what());
    }
}

void UnitOfWork::commit()
{
    if (m_done)
        return;
    if (!m_outermost) {
        m_done = true;
        return;
    }
    if (m_connection.m_unitFailed) {
        m_done = true;
        m_connection.rollback();
        throw platform::IllegalStateError(
            QStringLiteral("A step of this action failed; its changes were not saved"));
    }
    m_connection.commit();
    m_done = true;
}

} // namespace quillmere
