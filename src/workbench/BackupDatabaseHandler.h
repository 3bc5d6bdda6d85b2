#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

namespace quillmere {

// Asks for a folder and writes a copy of the database into a new file there,
// under a progress dialog. Cancelling the folder choice writes nothing; the
// outcome is reported either way.
class BackupDatabaseHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;
};

} // namespace quillmere
