#pragma once

#include "platform/base/Errors.h"

namespace quillmere::platform {

// A part could not be initialised (for instance its input could not be loaded);
// the page does not open it.
class PartInitException : public Error
{
public:
    using Error::Error;
};

} // namespace quillmere::platform
