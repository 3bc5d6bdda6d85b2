#pragma once

#include "model/AppConstants.h"
#include "platform/ui/workbench/AbstractSourceProvider.h"

#include <optional>

namespace quillmere::test {

// Stands for the edit-state provider: remembers what it was told.
class TextPresenceRecorder : public platform::AbstractSourceProvider
{
    Q_OBJECT

public:
    QStringList getProvidedSourceNames() const override
    {
        return { QLatin1String(AppConstants::EDIT_STATE_TEXT_PRESENT) };
    }
    QVariantHash getCurrentState() const override { return {}; }

    std::optional<bool> told;

public slots:
    void setTextPresent(bool present) { told = present; }
};

} // namespace quillmere::test
