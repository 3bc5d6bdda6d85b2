/*
 * Publishes a text field's selection and content state whenever a mouse button is released on it,
 * using the field lookup and provider of the base class.
 */
#include "editors/TextStateMouseListener.h"

#include "editors/EditStateSourceProvider.h"

#include <QEvent>

namespace quillmere {

TextStateMouseListener::TextStateMouseListener(platform::PartSite *site, QObject *parent)
    : TextStateListener(site, parent)
{ }

bool TextStateMouseListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    QWidget *field = textFieldOf(watched);
    EditStateSourceProvider *state = field ? provider() : nullptr;
    if (state) {
        state->setSelectionPresent(hasSelectedText(field));
        state->setTextPresent(hasText(field));
    }
    // False lets the release go on to the field itself; true would swallow it.
    return false;
}

} // namespace quillmere
