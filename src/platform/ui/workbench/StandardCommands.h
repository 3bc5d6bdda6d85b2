#pragma once

namespace quillmere::platform {

class Workbench;

// The commands every workbench has, with their default handlers: the standard
// actions (about, quit, cut, copy, paste, delete, save, save all, undo, redo)
// and the window commands that a menu table may place (reset perspective,
// show view, preferences). The edit commands work on the focused text field unless the
// active part activates its own handler for them.
class StandardCommands
{
public:
    static constexpr const char *ABOUT = "quillmere.help.about";
    static constexpr const char *QUIT = "quillmere.file.quit";
    static constexpr const char *CUT = "quillmere.edit.cut";
    static constexpr const char *COPY = "quillmere.edit.copy";
    static constexpr const char *PASTE = "quillmere.edit.paste";
    static constexpr const char *DELETE = "quillmere.edit.delete";
    static constexpr const char *SAVE = "quillmere.file.save";
    static constexpr const char *SAVE_ALL = "quillmere.file.saveAll";
    static constexpr const char *UNDO = "quillmere.edit.undo";
    static constexpr const char *REDO = "quillmere.edit.redo";
    static constexpr const char *RESET_PERSPECTIVE = "quillmere.window.resetPerspective";
    static constexpr const char *SHOW_VIEW = "quillmere.window.showView";
    static constexpr const char *SHOW_VIEW_PARAMETER = "viewId";
    static constexpr const char *PREFERENCES = "quillmere.window.preferences";

    static void install(Workbench &workbench);
};

} // namespace quillmere::platform
