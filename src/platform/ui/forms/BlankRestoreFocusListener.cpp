#include "platform/ui/forms/BlankRestoreFocusListener.h"

#include "platform/base/JavaText.h"

#include <QEvent>
#include <QLineEdit>

namespace quillmere::platform {

BlankRestoreFocusListener::BlankRestoreFocusListener(
    QLineEdit *field, std::function<QString()> restoredText, QObject *parent)
    : QObject(parent)
    , m_field(field)
    , m_restoredText(std::move(restoredText))
{
    if (field)
        field->installEventFilter(this);
}

bool BlankRestoreFocusListener::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && m_field && watched == m_field
        && JavaText::trim(m_field->text()).isEmpty() && m_restoredText)
        m_field->setText(m_restoredText());
    return false;
}

} // namespace quillmere::platform
