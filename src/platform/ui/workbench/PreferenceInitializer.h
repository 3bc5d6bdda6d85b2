#pragma once

namespace quillmere::platform {

// Gives preferences their defaults; the application runs its initializers on
// the preference store before any page or view reads it.
class PreferenceInitializer
{
public:
    virtual ~PreferenceInitializer() = default;
    virtual void initializeDefaultPreferences() = 0;
};

} // namespace quillmere::platform
