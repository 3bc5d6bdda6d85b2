#pragma once

#include "platform/ui/workbench/EvaluationContext.h"
#include "platform/ui/workbench/ExecutionEvent.h"

namespace quillmere::platform {

// The code behind a command. Handlers are activated for a command id, either for
// the whole workbench or for one part; the workbench runs the live one.
class AbstractHandler
{
public:
    virtual ~AbstractHandler() = default;

    virtual void execute(const ExecutionEvent &event) = 0;
    // Enabled and handled by default; a handler whose enablement depends on the
    // state reads it from the context.
    virtual bool isEnabled(const EvaluationContext &) const { return true; }
    virtual bool isHandled() const { return true; }
};

} // namespace quillmere::platform
