/*
 * Cuts the selection out of the focused line edit by rebuilding its text, then passes on whether
 * text is left. With another kind of widget in focus, or none, it does nothing.
 */
#include "workbench/DeleteTextHandler.h"

#include "model/AppConstants.h"
#include "platform/ui/workbench/AbstractSourceProvider.h"
#include "platform/ui/workbench/FocusedTextSourceProvider.h"
#include "platform/ui/workbench/SourceProviderService.h"

#include <QLineEdit>
#include <QMetaObject>

namespace quillmere {

DeleteTextHandler::DeleteTextHandler(platform::SourceProviderService *sourceProviders)
    : m_sourceProviders(sourceProviders)
{ }

void DeleteTextHandler::execute(const platform::ExecutionEvent &)
{
    auto *field
        = qobject_cast<QLineEdit *>(platform::FocusedTextSourceProvider::focusedTextField());
    if (!field)
        return;
    const QString text = field->text();
    const bool selected = field->hasSelectedText();
    // Both ends are read before setText(), which clears the selection and moves the caret. For
    // "abcdef" with "cd" selected they are 2 and 4, which leaves "abef" with the caret at 2.
    // Without a selection they coincide and nothing is cut.
    const int start = selected ? field->selectionStart() : field->cursorPosition();
    const int end = selected ? field->selectionEnd() : start;
    field->setText(text.left(start) + text.mid(end));
    field->setCursorPosition(start);
    tellTextPresent(!field->text().isEmpty());
}

bool DeleteTextHandler::isEnabled(const platform::EvaluationContext &context) const
{
    using Provider = platform::FocusedTextSourceProvider;
    return context.variable(QLatin1String(Provider::TEXT_SELECTED)).toBool()
        && context.variable(QLatin1String(Provider::TEXT_EDITABLE)).toBool();
}

void DeleteTextHandler::tellTextPresent(bool present) const
{
    // The QPointer turns null once the service is destroyed.
    if (!m_sourceProviders)
        return;
    platform::AbstractSourceProvider *provider = m_sourceProviders->getSourceProvider(
        QLatin1String(AppConstants::EDIT_STATE_TEXT_PRESENT));
    // The direct connection runs the method before this call returns.
    if (provider)
        QMetaObject::invokeMethod(
            provider, "setTextPresent", Qt::DirectConnection, Q_ARG(bool, present));
}

} // namespace quillmere
