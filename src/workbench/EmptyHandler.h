#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// A handler that does nothing: it serves the heading of the database commands
// on the tool bar, which only labels the group that follows it.
class EmptyHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &) override { }
};

} // namespace quillmere
