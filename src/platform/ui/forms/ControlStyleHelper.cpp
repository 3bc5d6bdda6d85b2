#include "platform/ui/forms/ControlStyleHelper.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

namespace quillmere::platform {

namespace {

constexpr int BUTTON_WIDTH_DIALOG_UNITS = 61;
constexpr int DIALOG_UNITS_PER_CHARACTER = 4;

} // namespace

int ControlStyleHelper::getButtonWidthHint(QPushButton *button)
{
    if (!button)
        return 0;
    button->setFont(QApplication::font("QDialog"));
    const int averageCharWidth = QFontMetrics(button->font()).averageCharWidth();
    const int hint = (averageCharWidth * BUTTON_WIDTH_DIALOG_UNITS + DIALOG_UNITS_PER_CHARACTER / 2)
        / DIALOG_UNITS_PER_CHARACTER;
    return std::max(hint, button->sizeHint().width());
}

} // namespace quillmere::platform
