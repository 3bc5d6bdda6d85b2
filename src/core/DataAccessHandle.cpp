/*
 * Keeps one database connection for its callers and replaces it on the next request after it has
 * been closed.
 */
#include "core/DataAccessHandle.h"

#include "core/GeneratedKeyStatement.h"

namespace quillmere {

// m_connection is declared last and so initialized last: newConnection() reads the location and
// the properties, which must be set by then.
DataAccessHandle::DataAccessHandle(QString location, ConnectionProperties connectionProperties)
    : m_location(std::move(location))
    , m_connectionProperties(std::move(connectionProperties))
    , m_connection(newConnection())
{ }

std::shared_ptr<ResultRowReader> DataAccessHandle::newConnection() const
{
    auto connection = std::make_shared<ResultRowReader>(m_location, m_connectionProperties);
    GeneratedKeyStatement::prepareGeneratedKeyStatement(*connection);
    return connection;
}

std::shared_ptr<ResultRowReader> DataAccessHandle::openConnection()
{
    // On failure the closed connection stays current.
    if (!m_connection || m_connection->isClosed())
        m_connection = newConnection();
    return m_connection;
}

} // namespace quillmere
