#pragma once

#include <QFlags>

class QWidget;

namespace quillmere::platform {

// How a GridLayout places one control: the cells it spans, its alignment in
// them (or filling them), whether its column or row takes spare space, its
// preferred size (DEFAULT: the control's own), its minimum size when its
// column or row shrinks, indents, and whether it takes part at all.
struct GridData
{
    enum Alignment { BEGINNING = 1, CENTER = 2, END = 3, FILL = 4 };

    // The style shorthands: an alignment per direction and the grab flags.
    enum StyleFlag {
        VERTICAL_ALIGN_BEGINNING = 1 << 1,
        VERTICAL_ALIGN_CENTER = 1 << 2,
        VERTICAL_ALIGN_END = 1 << 3,
        VERTICAL_ALIGN_FILL = 1 << 4,
        HORIZONTAL_ALIGN_BEGINNING = 1 << 5,
        HORIZONTAL_ALIGN_CENTER = 1 << 6,
        HORIZONTAL_ALIGN_END = 1 << 7,
        HORIZONTAL_ALIGN_FILL = 1 << 8,
        GRAB_HORIZONTAL = 1 << 9,
        GRAB_VERTICAL = 1 << 10,
        FILL_VERTICAL = VERTICAL_ALIGN_FILL | GRAB_VERTICAL,
        FILL_HORIZONTAL = HORIZONTAL_ALIGN_FILL | GRAB_HORIZONTAL,
        FILL_BOTH = FILL_VERTICAL | FILL_HORIZONTAL,
    };
    Q_DECLARE_FLAGS(Style, StyleFlag)

    static constexpr int DEFAULT = -1;

    GridData() = default;
    explicit GridData(Style style);
    GridData(Alignment horizontal, Alignment vertical, bool grabHorizontal, bool grabVertical,
        int horizontalSpan = 1, int verticalSpan = 1);
    GridData(int widthHint, int heightHint);

    // The data the control was given, or the default data.
    static GridData of(const QWidget *control);

    Alignment horizontalAlignment = BEGINNING;
    Alignment verticalAlignment = CENTER;
    bool grabExcessHorizontalSpace = false;
    bool grabExcessVerticalSpace = false;
    int horizontalSpan = 1;
    int verticalSpan = 1;
    int widthHint = DEFAULT;
    int heightHint = DEFAULT;
    int horizontalIndent = 0;
    int verticalIndent = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;
    // An excluded control is neither sized nor placed.
    bool exclude = false;
};

} // namespace quillmere::platform

Q_DECLARE_OPERATORS_FOR_FLAGS(quillmere::platform::GridData::Style)
