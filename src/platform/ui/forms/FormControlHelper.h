#pragma once

#include <QString>

#include <functional>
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
    // One button of an action box: its label (absent: a gap, as in
    // createButtonBox), the object name it is found by, and what a click does.
    struct ActionButton
    {
        std::optional<QString> label;
        QString objectName;
        std::function<void()> action;
    };

    FormControlHelper() = delete;

    // A box in parent with one button per present label, in a column when
    // vertical, else in one row; an absent label is a spacer. The k-th button
    // made goes to slot k of buttons, which grows when it is too short. The
    // box has no margins; its own layout data is the caller's.
    static QWidget *createButtonBox(QWidget *parent,
        const std::vector<std::optional<QString>> &labels, std::vector<QPushButton *> &buttons,
        bool vertical);
    // A box as createButtonBox makes it, each button named and connected: a
    // click runs the button's action through SafeRunner under `where` (a
    // literal), so that a failure is reported and the window stays usable.
    static QWidget *createActionButtonBox(QWidget *parent, const std::vector<ActionButton> &actions,
        std::vector<QPushButton *> &buttons, bool vertical, const char *where);
    // A push button in parent's grid that fills its cells and has the
    // standard button width.
    static QPushButton *createPushButton(
        QWidget *parent, const QString &text, int horizontalSpan, int verticalSpan);
    // A hidden separator that keeps its cell, opening a gap.
    static QFrame *createSpacer(QWidget *parent);
};

} // namespace quillmere::platform
