/*
 * Maps the object an event filter watches back to its text field, reads that field's state and
 * finds the provider that publishes it. A subclass's eventFilter calls textFieldOf first, then
 * provider, and passes the mapped field to hasSelectedText and hasText. The helpers accept null
 * and unknown widgets, answering null or false.
 */
#include "editors/TextStateListener.h"

#include "editors/EditStateSourceProvider.h"
#include "platform/ui/workbench/PartSite.h"
#include "platform/ui/workbench/SourceProviderService.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillmere {

TextStateListener::TextStateListener(platform::PartSite *site, QObject *parent)
    : QObject(parent)
    , m_site(site)
{ }

void TextStateListener::attach(QWidget *field)
{
    if (!field)
        return;
    field->installEventFilter(this);
    // A multi-line field gets its mouse events on its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(field))
        area->viewport()->installEventFilter(this);
}

QWidget *TextStateListener::textFieldOf(QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return nullptr;
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
        || qobject_cast<QTextEdit *>(widget))
        return widget;
    // An event on a viewport names the viewport, not the editor around it, so the search steps up
    // once and tries again. Other children of a scroll area fail the viewport test and give null.
    QWidget *parent = widget->parentWidget();
    if (auto *area = qobject_cast<QAbstractScrollArea *>(parent);
        area && area->viewport() == widget)
        return textFieldOf(area);
    return nullptr;
}

bool TextStateListener::hasSelectedText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->hasSelectedText();
    // QPlainTextEdit and QTextEdit are siblings under QAbstractScrollArea, so neither cast covers
    // the other class.
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->textCursor().hasSelection();
    if (const auto *text = qobject_cast<const QTextEdit *>(field))
        return text->textCursor().hasSelection();
    return false;
}

// Spaces count as text, and so does a lone line break in a multi-line field.
bool TextStateListener::hasText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return !line->text().isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return !plain->document()->isEmpty();
    if (const auto *text = qobject_cast<const QTextEdit *>(field))
        return !text->document()->isEmpty();
    return false;
}

EditStateSourceProvider *TextStateListener::provider() const
{
    if (!m_site)
        return nullptr;
    const platform::SourceProviderService *service = m_site->getSourceProviderService();
    return service ? EditStateSourceProvider::of(*service) : nullptr;
}

} // namespace quillmere
