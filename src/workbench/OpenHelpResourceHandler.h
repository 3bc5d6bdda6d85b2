#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// Shows the start page of the program's documentation in the help window.
class OpenHelpResourceHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
};

} // namespace quillmere
