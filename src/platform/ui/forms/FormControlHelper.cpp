#include "platform/ui/forms/FormControlHelper.h"

#include "platform/ui/forms/ControlStyleHelper.h"
#include "platform/ui/forms/GridLayout.h"
#include "platform/ui/forms/LayoutData.h"
#include "platform/ui/workbench/SafeRunner.h"

#include <QFrame>
#include <QPushButton>

namespace quillmere::platform {

namespace {

void addToLayout(QWidget *parent, QWidget *control)
{
    if (parent && parent->layout())
        parent->layout()->addWidget(control);
}

} // namespace

QWidget *FormControlHelper::createButtonBox(QWidget *parent,
    const std::vector<std::optional<QString>> &labels, std::vector<QPushButton *> &buttons,
    bool vertical)
{
    auto *box = new QWidget(parent);
    auto *layout = new GridLayout(box, vertical ? 1 : static_cast<int>(labels.size()));
    layout->setMarginWidth(0);
    layout->setMarginHeight(0);
    size_t made = 0;
    for (const auto &label : labels) {
        if (!label) {
            createSpacer(box);
            continue;
        }
        if (buttons.size() <= made)
            buttons.resize(made + 1, nullptr);
        buttons[made++] = createPushButton(box, *label, 1, 1);
    }
    addToLayout(parent, box);
    return box;
}

QWidget *FormControlHelper::createActionButtonBox(QWidget *parent,
    const std::vector<ActionButton> &actions, std::vector<QPushButton *> &buttons, bool vertical,
    const char *where)
{
    std::vector<std::optional<QString>> labels;
    labels.reserve(actions.size());
    for (const ActionButton &action : actions)
        labels.push_back(action.label);
    buttons.clear();
    QWidget *box = createButtonBox(parent, labels, buttons, vertical);
    std::size_t made = 0;
    for (const ActionButton &action : actions) {
        if (!action.label)
            continue;
        QPushButton *button = buttons[made++];
        button->setObjectName(action.objectName);
        if (action.action) {
            QObject::connect(button, &QPushButton::clicked, button,
                [where, run = action.action] { SafeRunner::run(where, run); });
        }
    }
    return box;
}

QPushButton *FormControlHelper::createPushButton(
    QWidget *parent, const QString &text, int horizontalSpan, int verticalSpan)
{
    auto *button = new QPushButton(text, parent);
    GridData data(GridData::FILL, GridData::BEGINNING, true, false, horizontalSpan, verticalSpan);
    data.widthHint = ControlStyleHelper::getButtonWidthHint(button);
    setLayoutData(button, data);
    addToLayout(parent, button);
    return button;
}

QFrame *FormControlHelper::createSpacer(QWidget *parent)
{
    auto *spacer = new QFrame(parent);
    spacer->setFrameShape(QFrame::HLine);
    QSizePolicy policy = spacer->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    spacer->setSizePolicy(policy);
    spacer->setVisible(false);
    GridData data(GridData::FILL, GridData::BEGINNING, false, false);
    data.verticalIndent = 4;
    setLayoutData(spacer, data);
    addToLayout(parent, spacer);
    return spacer;
}

} // namespace quillmere::platform
