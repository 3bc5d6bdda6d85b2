#pragma once

namespace quillmere::platform {

// How a TableWrapLayout places one control: its cell span, alignment, whether
// it takes spare width, and size limits (0 means none).
struct TableWrapData
{
    enum Align { LEFT, CENTER, RIGHT, FILL, TOP, MIDDLE, BOTTOM };

    static constexpr int FILL_GRAB = 0x100;

    TableWrapData() = default;
    explicit TableWrapData(int style, Align vertical = TOP)
        : align((style & FILL_GRAB) ? FILL : static_cast<Align>(style & 0xff))
        , valign(vertical)
        , grabHorizontal((style & FILL_GRAB) != 0)
    { }

    Align align = LEFT;
    Align valign = TOP;
    bool grabHorizontal = false;
    int colspan = 1;
    int rowspan = 1;
    int maxWidth = 0;
    int heightHint = 0;
};

} // namespace quillmere::platform
