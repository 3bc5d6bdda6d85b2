#pragma once

#include "core/ResultRowReader.h"

#include <QString>

#include <memory>

namespace quillmere {

// The one shared entry to the database. openConnection() hands out the open
// connection, building a new one (set-up statements and the generated-key
// query included) when the current one has been closed. Callers keep the
// shared pointer only for the length of one action.
class DataAccessHandle
{
public:
    // Connects at once; SqlError when the database cannot be opened.
    DataAccessHandle(QString location, ConnectionProperties connectionProperties);

    std::shared_ptr<ResultRowReader> openConnection();

    const QString &location() const { return m_location; }

private:
    std::shared_ptr<ResultRowReader> newConnection() const;

    QString m_location;
    ConnectionProperties m_connectionProperties;
    std::shared_ptr<ResultRowReader> m_connection;
};

} // namespace quillmere
