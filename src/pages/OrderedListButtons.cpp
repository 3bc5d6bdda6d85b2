/*
 * Builds the four buttons of an ordered list and enables them to suit its rows. The class keeps no
 * state: create fills the caller's array, and the caller hands that array to update with the
 * current row count and selection.
 */
#include "pages/OrderedListButtons.h"

#include "pages/ListButtonRule.h"
#include "platform/ui/forms/FormControlHelper.h"

#include <QCoreApplication>

#include <vector>

namespace quillmere {

namespace {

QString translated(const char *text)
{
    // The context must be the one named in the QT_TRANSLATE_NOOP marks below, or the lookup would
    // miss the translations.
    return QCoreApplication::translate("OrderedListButtons", text);
}

} // namespace

QWidget *OrderedListButtons::create(
    QWidget *parent, Buttons &buttons, bool vertical, const Actions &actions)
{
    std::vector<QPushButton *> made;
    // The entries follow the Button enum, since the loop below copies the made buttons by index.
    QWidget *box = platform::FormControlHelper::createActionButtonBox(parent,
        { { translated(QT_TRANSLATE_NOOP("OrderedListButtons", "Add...")),
              QStringLiteral("addButton"), actions[ADD] },
            { translated(QT_TRANSLATE_NOOP("OrderedListButtons", "Remove")),
                QStringLiteral("removeButton"), actions[REMOVE] },
            { translated(QT_TRANSLATE_NOOP("OrderedListButtons", "Up")), QStringLiteral("upButton"),
                actions[UP] },
            { translated(QT_TRANSLATE_NOOP("OrderedListButtons", "Down")),
                QStringLiteral("downButton"), actions[DOWN] } },
        made, vertical, "Changing the entries");
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = made.at(i);
    return box;
}

void OrderedListButtons::update(const Buttons &buttons, int rows, int selected)
{
    // The pointers are null before create and after a button was destroyed; one missing button is
    // enough to skip the whole update.
    if (!buttons[ADD] || !buttons[REMOVE] || !buttons[UP] || !buttons[DOWN])
        return;
    const ListButtonRule rule = ListButtonRule::of(rows, selected);
    buttons[ADD]->setEnabled(true);
    buttons[REMOVE]->setEnabled(rule.remove);
    buttons[UP]->setEnabled(rule.up);
    buttons[DOWN]->setEnabled(rule.down);
}

} // namespace quillmere
