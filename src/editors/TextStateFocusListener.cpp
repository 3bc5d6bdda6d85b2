#include "editors/TextStateFocusListener.h"

#include "editors/EditStateSourceProvider.h"

#include <QFocusEvent>

namespace quillmere {

TextStateFocusListener::TextStateFocusListener(platform::PartSite *site, QObject *parent)
    : TextStateListener(site, parent)
{ }

bool TextStateFocusListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    QWidget *field = textFieldOf(watched);
    EditStateSourceProvider *state = field ? provider() : nullptr;
    if (!state)
        return false;
    if (event->type() == QEvent::FocusIn) {
        state->setTextPresent(hasText(field));
    } else if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        state->setSelectionPresent(false);
        state->setTextPresent(false);
    }
    return false;
}

} // namespace quillmere
