#include "workbench/ComboClearKeyListener.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace quillmere {

void ComboClearKeyListener::attach(QComboBox *combo)
{
    if (combo)
        combo->installEventFilter(this);
}

bool ComboClearKeyListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
        return false;
    auto *combo = qobject_cast<QComboBox *>(watched);
    if (!combo)
        return false;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->clearEditText();
    return true;
}

} // namespace quillmere
