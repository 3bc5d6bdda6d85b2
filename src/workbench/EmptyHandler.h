#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// A handler that does nothing: it keeps a command that only groups other
// entries (a tool-bar heading) enabled without giving it an action.
class EmptyHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &) override { }
};

} // namespace quillmere
