#pragma once

#include <memory>

namespace quillmere::platform {

// What the user has selected in a part. Selections are immutable and shared; an
// absent selection is a null pointer, which is not the same as an empty one.
class ISelection
{
public:
    virtual ~ISelection() = default;
    virtual bool isEmpty() const = 0;
};

using SelectionPtr = std::shared_ptr<const ISelection>;

} // namespace quillmere::platform
