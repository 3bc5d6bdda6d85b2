/*
 * Builds the exceptions: the message is stored as UTF-8 in the runtime_error base, where message()
 * decodes it.
 */
#include "platform/base/Errors.h"

namespace quillmere::platform {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

SqlError::SqlError(const QString &message, int nativeCode, const QString &statement)
    : Error(message)
    , m_nativeCode(nativeCode)
    , m_statement(statement)
{ }

} // namespace quillmere::platform
