#pragma once

namespace quillmere {

// Which of the remove, move-up and move-down buttons of an ordered child list
// may be pressed, for `rows` rows and the selected row (-1 for none). Add is
// always possible. Move down with no selection is allowed and then does nothing.
struct ListButtonRule
{
    bool remove;
    bool up;
    bool down;

    static constexpr ListButtonRule of(int rows, int selected)
    {
        return { rows > 0, rows >= 2 && selected >= 1, rows >= 2 && selected < rows - 1 };
    }
};

} // namespace quillmere
