#pragma once

namespace quillmere {

namespace platform {
class Workbench;
}

// Everything the program adds to the workbench, kept as tables in one place:
// commands, their handlers, views, editors, perspectives, menu and tool-bar
// entries, and preference pages. Each thing is one row of its table; a view
// also gets its entry in Window > Show View.
class AppContributions
{
public:
    AppContributions() = delete;

    // Fills the workbench's registries; called once, before the window opens.
    static void install(platform::Workbench &workbench);
};

} // namespace quillmere
