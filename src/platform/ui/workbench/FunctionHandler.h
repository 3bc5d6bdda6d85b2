#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <functional>

namespace quillmere::platform {

// A handler made of a function and, optionally, an enablement test; for the
// workbench's own small commands.
class FunctionHandler : public AbstractHandler
{
public:
    using Execute = std::function<void(const ExecutionEvent &)>;
    using Enabled = std::function<bool(const EvaluationContext &)>;

    explicit FunctionHandler(Execute execute, Enabled enabled = {})
        : m_execute(std::move(execute))
        , m_enabled(std::move(enabled))
    { }

    void execute(const ExecutionEvent &event) override { m_execute(event); }
    bool isEnabled(const EvaluationContext &context) const override
    {
        return !m_enabled || m_enabled(context);
    }

private:
    Execute m_execute;
    Enabled m_enabled;
};

} // namespace quillmere::platform
