#pragma once

class QWidget;

namespace quillmere::platform {

// How a TableWrapLayout places one control: its cell span, its alignment in
// the cell, whether its column or row takes spare space, an indent, and size
// limits (DEFAULT: none). maxWidth caps the width the control asks for, not
// the width it fills: a filling control still spreads over a wider column.
struct TableWrapData
{
    // LEFT/CENTER/RIGHT go across, TOP/MIDDLE/BOTTOM down, FILL either way.
    // FILL_GRAB fills and takes the spare space: across as the horizontal
    // alignment, down as the vertical one.
    enum Align { LEFT, CENTER, RIGHT, TOP, MIDDLE, BOTTOM, FILL, FILL_GRAB };

    static constexpr int DEFAULT = -1;

    TableWrapData() = default;
    explicit TableWrapData(Align align, Align valign = TOP, int rowspan = 1, int colspan = 1);

    // The data the control was given, or the default data.
    static TableWrapData of(const QWidget *control);

    Align align = LEFT;
    Align valign = TOP;
    int rowspan = 1;
    int colspan = 1;
    int indent = 0;
    int maxWidth = DEFAULT;
    int maxHeight = DEFAULT;
    int heightHint = DEFAULT;
    bool grabHorizontal = false;
    bool grabVertical = false;
};

} // namespace quillmere::platform
