#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere::platform {

// Cut, copy, paste, delete, undo or redo on the focused text field; the default
// handler of the standard edit commands.
class TextEditHandler : public AbstractHandler
{
public:
    enum class Operation { Cut, Copy, Paste, Delete, Undo, Redo };

    explicit TextEditHandler(Operation operation)
        : m_operation(operation)
    { }

    void execute(const ExecutionEvent &event) override;
    bool isEnabled(const EvaluationContext &context) const override;

private:
    Operation m_operation;
};

} // namespace quillmere::platform
