#pragma once

#include <QString>

#include <optional>
#include <vector>

class QFrame;
class QPushButton;
class QWidget;

namespace quillmere::platform {

// Builds the column (or row) of push buttons that stands beside a table or
// list: buttons of equal width that fill their column, at least as wide as a
// standard dialog button, with hidden spacers that open a gap between groups.
class FormControlHelper
{
public:
    FormControlHelper() = delete;

    // A box in parent with one button per present label, in a column when
    // vertical, else in one row; an absent label is a spacer. The k-th button
    // made goes to slot k of buttons, which grows when it is too short. The
    // box has no margins; its own layout data is the caller's.
    static QWidget *createButtonBox(QWidget *parent,
        const std::vector<std::optional<QString>> &labels, std::vector<QPushButton *> &buttons,
        bool vertical);
    // A push button in parent's grid that fills its cells and has the
    // standard button width.
    static QPushButton *createPushButton(
        QWidget *parent, const QString &text, int horizontalSpan, int verticalSpan);
    // A hidden separator that keeps its cell, opening a gap.
    static QFrame *createSpacer(QWidget *parent);
};

} // namespace quillmere::platform
