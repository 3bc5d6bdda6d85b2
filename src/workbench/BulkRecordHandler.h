#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <QStringList>

namespace quillmere {

// Edits one of the small lists from the Edit menu. The command's parameter
// names the list: a value-list code (1 to 9) opens that list's dialog, the
// linked-values value opens the linked values; any other value opens nothing.
// The changes are stored as the list buttons beside the choices store them.
class BulkRecordHandler : public platform::AbstractHandler
{
public:
    // The values the command's parameter takes: every value-list code and the
    // linked-values value.
    static QStringList listParameters();

    void execute(const platform::ExecutionEvent &event) override;
};

} // namespace quillmere
