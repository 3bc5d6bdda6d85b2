#pragma once

#include "platform/ui/workbench/PreferenceInitializer.h"

namespace quillmere {

// Gives the program's preferences their defaults. It runs on the started
// activator's store before the activator reads it, so that every reader sees
// the same defaults as the activator's own.
class AppPreferenceInitializer : public platform::PreferenceInitializer
{
public:
    void initializeDefaultPreferences() override;
};

} // namespace quillmere
