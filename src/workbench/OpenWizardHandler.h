#pragma once

#include "platform/ui/workbench/AbstractHandler.h"

#include <QStringList>

#include <memory>

namespace quillmere {

class RecordWizard;

// Opens the creation wizard that the command's wizard parameter names, in a
// wizard dialog over the active window, and returns when the dialog closes.
// A missing or unknown value opens nothing.
class OpenWizardHandler : public platform::AbstractHandler
{
public:
    void execute(const platform::ExecutionEvent &event) override;

    // The wizard of the value, or null for any other value.
    static std::unique_ptr<RecordWizard> createWizard(const QString &wizardId);
    // The seven accepted values of the parameter, in the order they are tested.
    static QStringList wizardIds();
};

} // namespace quillmere
