#pragma once

#include "platform/ui/workbench/ISelection.h"

namespace quillmere::platform {

class IFormPart;

// A form part that hears the selections other parts of its form announce
// through ManagedForm::fireSelectionChanged.
class IPartSelectionListener
{
public:
    virtual ~IPartSelectionListener() = default;

    virtual void selectionChanged(IFormPart *part, const SelectionPtr &selection) = 0;
};

} // namespace quillmere::platform
