#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// Runs the database maintenance under a progress dialog once the user has
// confirmed it, and reports the outcome.
class DatabaseTaskHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
};

} // namespace quillmere
