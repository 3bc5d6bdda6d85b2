#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// Closes the active window, which closes the workbench unless an editor's
// owner cancels it.
class CloseWindowHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
};

} // namespace quillmere
