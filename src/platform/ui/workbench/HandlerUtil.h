#pragma once

#include "platform/ui/workbench/ExecutionEvent.h"
#include "platform/ui/workbench/StructuredSelection.h"

#include <memory>

namespace quillmere::platform {

// Short ways for handlers to read their execution event's context.
class HandlerUtil
{
public:
    static WorkbenchWindow *getActiveWorkbenchWindow(const ExecutionEvent &event)
    {
        return event.getApplicationContext().activeWindow;
    }
    static WorkbenchPart *getActivePart(const ExecutionEvent &event)
    {
        return event.getApplicationContext().activePart;
    }
    static EditorPart *getActiveEditor(const ExecutionEvent &event)
    {
        return event.getApplicationContext().activeEditor;
    }
    static const SelectionPtr &getCurrentSelection(const ExecutionEvent &event)
    {
        return event.getApplicationContext().selection;
    }
    // The current selection when it is structured, otherwise null.
    static std::shared_ptr<const StructuredSelection> getCurrentStructuredSelection(
        const ExecutionEvent &event)
    {
        return getStructuredSelection(event.getApplicationContext());
    }
    // The context's selection when it is structured, otherwise null: what a
    // handler's isEnabled reads.
    static std::shared_ptr<const StructuredSelection> getStructuredSelection(
        const EvaluationContext &context)
    {
        return std::dynamic_pointer_cast<const StructuredSelection>(context.selection);
    }
    // The first element of the context's structured selection, or null.
    static ObjectPtr getFirstSelectedElement(const EvaluationContext &context)
    {
        const auto selection = getStructuredSelection(context);
        return selection ? selection->getFirstElement() : nullptr;
    }
};

} // namespace quillmere::platform
