#include "editors/TextStateKeyListener.h"

#include "editors/EditStateSourceProvider.h"

#include <QEvent>

namespace quillmere {

TextStateKeyListener::TextStateKeyListener(platform::PartSite *site, QObject *parent)
    : TextStateListener(site, parent)
{ }

bool TextStateKeyListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    QWidget *field = textFieldOf(watched);
    EditStateSourceProvider *state = field ? provider() : nullptr;
    if (state) {
        state->setSelectionPresent(hasSelectedText(field));
        state->setTextPresent(hasText(field));
    }
    return false;
}

} // namespace quillmere
