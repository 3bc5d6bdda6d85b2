#pragma once

#include "platform/ui/workbench/StructuredSelection.h"

#include <memory>

namespace quillmere::platform {

class Workbench;

// A wizard that the workbench opens, for instance from a "New" command: before
// its pages are added it is told the workbench and what was selected when it
// was asked for, so that its pages can start from the selected element.
class IWorkbenchWizard
{
public:
    virtual ~IWorkbenchWizard() = default;
    virtual void init(Workbench &workbench, std::shared_ptr<const StructuredSelection> selection)
        = 0;
};

} // namespace quillmere::platform
