#pragma once

class QPushButton;

namespace quillmere::platform {

// The width rule for one push button.
class ControlStyleHelper
{
public:
    ControlStyleHelper() = delete;

    // Gives the button the dialog font and returns the width it should have:
    // the standard dialog button width (61 dialog units of a quarter of the
    // font's average character width each) or the button's own preferred
    // width, whichever is larger.
    static int getButtonWidthHint(QPushButton *button);
};

} // namespace quillmere::platform
