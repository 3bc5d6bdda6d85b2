#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// Deletes the record of the first selected tree node with everything it owns,
// after the user confirmed it. It serves the seven record nodes and the
// FlaggedLookupC node; any other element is left alone, and the command is
// disabled while one is first in the selection.
//
// The delete runs in one unit of work on the record that the registry holds
// under the node's id (a node may still wrap an older copy that lacks children
// added since). The registry hears of the removal only after the commit. A
// record that other records still refer to stays, and the user is told why.
class DeleteRecordHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
    bool isEnabled(const platform::EvaluationContext &context) const override;
};

} // namespace quillmere
