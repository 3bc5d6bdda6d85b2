#pragma once

#include "platform/base/Object.h"
#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

namespace platform {
class StructuredSelection;
}

// Opens the record editor of the tree node the user selected: the first
// selected element, when it is the node of one of the seven records that have
// an editor. Opening a record a second time activates its open editor. Any
// other element, or nothing selected, opens nothing, and the command is then
// disabled. An editor that cannot be opened is logged and shown.
class EditSelectionHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
    // True while the first selected element is a node that has an editor.
    bool isEnabled(const platform::EvaluationContext &context) const override;
    static bool hasEditor(const platform::ObjectPtr &element);

    void openSelection(const platform::StructuredSelection &selection,
        const platform::ExecutionEvent &event) const;
    void openElement(
        const platform::ObjectPtr &element, const platform::ExecutionEvent &event) const;
};

} // namespace quillmere
