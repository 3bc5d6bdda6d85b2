#pragma once

#include "platform/base/Errors.h"

namespace quillmere::platform {

// A picture could not be read, decoded or encoded; the message says why in
// words the user can act on.
class ImageError : public Error
{
public:
    using Error::Error;
};

} // namespace quillmere::platform
