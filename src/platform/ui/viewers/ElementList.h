#pragma once

#include "platform/base/Object.h"

#include <vector>

namespace quillmere::platform {

// The elements a viewer shows, asks about or reports, in order.
using ElementList = std::vector<ObjectPtr>;

} // namespace quillmere::platform
