#pragma once

#include "platform/base/Errors.h"

#include <exception>

namespace quillmere::platform {

// A part could not be initialised (for instance its input could not be loaded);
// the page does not open it. The cause, when there is one, is the failure that
// stopped it.
class PartInitException : public Error
{
public:
    using Error::Error;
    PartInitException(const QString &message, std::exception_ptr cause)
        : Error(message)
        , m_cause(std::move(cause))
    { }

    // Null when the part failed by itself.
    std::exception_ptr getCause() const { return m_cause; }

private:
    std::exception_ptr m_cause;
};

} // namespace quillmere::platform
