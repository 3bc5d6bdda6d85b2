#pragma once

#include <QPointer>
#include <QPushButton>

#include <array>
#include <functional>

class QWidget;

namespace quillmere {

// The Add..., Remove, Up and Down buttons of a record page's ordered child
// list, named addButton, removeButton, upButton and downButton, in a column
// when vertical, else in a row. A click runs the button's action through
// SafeRunner, so that a failure is reported and the window stays usable.
class OrderedListButtons
{
public:
    enum Button { ADD = 0, REMOVE = 1, UP = 2, DOWN = 3 };
    using Buttons = std::array<QPointer<QPushButton>, 4>;
    using Actions = std::array<std::function<void()>, 4>;

    OrderedListButtons() = delete;

    // The box in parent; its layout data is the caller's.
    static QWidget *create(
        QWidget *parent, Buttons &buttons, bool vertical, const Actions &actions);

    // Enables the buttons for the rows and the selected row (-1 for none) as
    // ListButtonRule says; Add always.
    static void update(const Buttons &buttons, int rows, int selected);
};

} // namespace quillmere
